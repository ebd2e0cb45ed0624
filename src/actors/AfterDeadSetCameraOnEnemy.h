#pragma once
// A camera drifting back from a corpse: `StartAnimation` (bound in the scene) steps every
// 0.1 seconds, lowering each of the three drift values toward its floor (x to −3 by 0.1,
// y to −2 by 0.075, z to −6 by 0.75) and adding each value still above its floor to the
// matching coordinate of the camera's position. The steps end once all three are spent.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AfterDeadSetCameraOnEnemy : public Component {
public:
    static constexpr float kStep = 0.1f;  ///< s between drift steps

    bool DeadFlag = true;      ///< the drift has not started yet
    float RealPosition = 0.0f; ///< scene data
    float DummyX = 0.0f, DummyY = 0.0f, DummyZ = 0.0f;
    Vector3 temp{0, 0, 0};     ///< where the camera is put

    /// One drift step; schedules the next while any value is above its floor.
    void StartAnimation();

    static void Reflect(ClassBuilder<AfterDeadSetCameraOnEnemy>& c);
};

}  // namespace sniper
