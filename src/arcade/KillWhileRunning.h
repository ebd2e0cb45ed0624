#pragma once
// A target that must be brought down on the run: if he falls while he is not running
// (standing, walking, stopped), the mission is lost. What counts is his gait at the moment
// the shot left the rifle: the decisive bullet freezes everyone in mid-stride, and a frozen
// runner still falls running.

#include "arcade/MissionRule.h"
#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "platform/object/Ref.h"

namespace sniper {


class KillWhileRunning : public MissionRule {
public:
    Ref<DamageManager> health;  ///< the target's health; found on the object or its parents when unset
    Ref<Behaviour_AI> ai;       ///< his behaviour controller; found the same way when unset
    bool running = false;       ///< he was running when last seen alive and not frozen for the bullet

    void Start() override;
    void Update() override;

    /// Whether he is running now: the run gait, not dead, and his agent going.
    bool Running() const;

    static void Reflect(ClassBuilder<KillWhileRunning>& c) {
        c.Base<MissionRule>()
            .Field("health", &KillWhileRunning::health)
            .Field("ai", &KillWhileRunning::ai)
            .Field("running", &KillWhileRunning::running);
    }
};

}  // namespace sniper
