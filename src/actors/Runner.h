#pragma once
// A prop that sets off slowly and gathers pace: every frame its step grows by
// `acceleration` × frame time until it reaches 1, and it moves that many units along
// world forward. The step is per frame, not per second, so a faster frame rate runs it
// faster.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Runner : public Component {
public:
    float speed = 0.01f;        ///< units per frame
    float acceleration = 1.0f;  ///< growth of the step per second

    void Update() override;

    static void Reflect(ClassBuilder<Runner>& c) {
        c.Field("speed", &Runner::speed).Field("acceleration", &Runner::acceleration);
    }
};

}  // namespace sniper
