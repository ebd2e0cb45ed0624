#pragma once
// The gun model's turn-in on the gun selection: each time the shown gun changes the model
// starts side-on (yaw -90) and swings toward facing the player, a little of the remaining
// angle each frame, ever more slowly, until the model is switched off.

#include "platform/object/Component.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class rotate_object : public Component {
public:
    static constexpr float kStartYaw = -90.0f;  ///< degrees, side-on

    float rotSpeed = 0.025f;  ///< fraction of the remaining angle turned per second of frame time

    /// Starts the turn-in afresh (a turn still running gives way to it).
    void RotateGun();

    static void Reflect(ClassBuilder<rotate_object>& c) {
        c.Field("rotSpeed", &rotate_object::rotSpeed).Method("RotateGun", &rotate_object::RotateGun);
    }

private:
    Routine TurnIn();
    RoutineId turn_ = 0;
};

}  // namespace sniper
