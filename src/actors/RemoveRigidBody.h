#pragma once
// A body that settles where it lands: on its first collision its rigid body turns
// kinematic and its capsule collider is switched off.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class RemoveRigidBody : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

    static void Reflect(ClassBuilder<RemoveRigidBody>&) {}
};

}  // namespace sniper
