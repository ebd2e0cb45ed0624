#pragma once
// A camera that circles a flying bullet: every frame it orbits the target's position about
// the world forward axis by `speed` degrees per second of game time.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class rotate_around_bullet : public Component {
public:
    Ref<Transform> target;  ///< what it circles
    float speed = 0.0f;     ///< degrees per game second

    void Update() override;

    static void Reflect(ClassBuilder<rotate_around_bullet>& c) {
        c.Field("target", &rotate_around_bullet::target).Field("speed", &rotate_around_bullet::speed);
    }
};

}  // namespace sniper
