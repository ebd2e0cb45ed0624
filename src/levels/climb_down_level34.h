#pragma once
// A prisoner climbing down a wall: off the navigation mesh, he moves straight toward
// `target` at `speed` units a second until he reaches the bottom (a "Fail Cube" at the foot
// of the wall), dies, or freezes for the killing shot.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class climb_down_level34 : public Component {
public:
    static constexpr const char* kBottom = "Fail Cube";

    Ref<Transform> target;
    float speed = 1.0f;
    bool reached = false;  ///< at the bottom: stops for good

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<climb_down_level34>& c) {
        c.Field("target", &climb_down_level34::target)
            .Field("speed", &climb_down_level34::speed)
            .Field("reached", &climb_down_level34::reached);
    }
};

}  // namespace sniper
