#pragma once
// A marker some actors carry; it does nothing in play.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AnimScript : public Component {
public:
    static void Reflect(ClassBuilder<AnimScript>&) {}
};

}  // namespace sniper
