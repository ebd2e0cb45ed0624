#pragma once
// A projectile that flies straight along its own forward at `speed` until something
// enters its trigger volume, and then is gone. One without a body of its own (a tracer
// that is only seen, never touches anything) flies by its transform at the same speed.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class ProjectileMoveFWDZarek : public Component {
public:
    bool hit = false;
    float speed = 0.0f;  ///< units/s

    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<ProjectileMoveFWDZarek>& c) {
        c.Field("hit", &ProjectileMoveFWDZarek::hit).Field("speed", &ProjectileMoveFWDZarek::speed);
    }
};

}  // namespace sniper
