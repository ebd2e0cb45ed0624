#pragma once
// A parachutist let go by a helicopter: once its level script sets `jump`, it sinks
// straight down in world space at `speed` units per second (1 from its first run).

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class heli_drops_parachutes : public Component {
public:
    bool jump = false;
    float speed = 1.0f;  ///< units/s

    void Start() override { speed = 1.0f; }
    void Update() override;

    static void Reflect(ClassBuilder<heli_drops_parachutes>& c) {
        c.Field("jump", &heli_drops_parachutes::jump).Field("speed", &heli_drops_parachutes::speed);
    }
};

}  // namespace sniper
