#pragma once
// An execution on a timer: `Time` seconds into the mission, unless the player has already
// fired (the alarm reaction has run) or his killing shot is flying, the target shoots the
// briefcase man, everybody runs, the target's gun ("EnemyGun") flashes with tracers every
// second until the fail sequence begins, and two seconds later the mission is lost.

#include "levels/ReturnFireScript.h"

namespace sniper {

class Level18Script : public ReturnFireScript {
public:
    static constexpr float kFirstFlash = 0.5f;
    static constexpr float kInterval = 1.0f;
    static constexpr float kFailDelay = 2.0f;
    static constexpr int kYaw = -89;
    static constexpr int kPitch = 0;

    Ref<GameObject> RealTarget;    ///< the executioner
    Ref<GameObject> BriefCaseMan;  ///< the victim
    float Time = 20.0f;            ///< s from the first run to the execution

    void Start() override;

    void DoAI();
    void DoFail();

    /// The player has not fired yet: the alarm reaction on the referee is still off.
    static bool AlarmQuiet();

    static void Reflect(ClassBuilder<Level18Script>& c);
};

}  // namespace sniper
