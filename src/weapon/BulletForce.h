#pragma once
// A marker some bullets still carry; it holds and does nothing.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class BulletForce : public Component {
public:
    static void Reflect(ClassBuilder<BulletForce>&) {}
};

}  // namespace sniper
