#pragma once
// A mission's script slot with nothing to stage: the template carries it, and it does
// nothing of its own.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_3 : public Component {
public:
    static void Reflect(ClassBuilder<level_3>&) {}
};

}  // namespace sniper
