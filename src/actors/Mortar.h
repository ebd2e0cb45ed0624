#pragma once
// Marks the zombie scene's mortar object; it holds nothing and does nothing itself (the
// mortar fires through the gun machinery).

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Mortar : public Component {
public:
    static void Reflect(ClassBuilder<Mortar>&) {}
};

}  // namespace sniper
