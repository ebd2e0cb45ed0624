#pragma once
// The base of the arcade missions' own rules: a rule that the mission's statement sets
// ("head shot only", "kill him while he runs", "score 700 or more") and that none of the
// ordinary mission pieces enforces. A rule decides once: it loses the mission through the
// referee (`GameStat.MainFail`) or, for a goal, wins it as the target counter would (the
// win at once, the complete panel after the same 3 s). A mission that is already lost is
// left alone, and a rule never decides twice.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MissionRule : public Component {
public:
    static constexpr float kCompleteDelay = 3.0f;  ///< goal reached → the referee's completion, s

    bool decided = false;  ///< the rule has lost or won the mission

    /// The referee's completion, `kCompleteDelay` after a goal was reached.
    void CompleteAfterGoal();

    static void Reflect(ClassBuilder<MissionRule>& c) {
        c.Field("decided", &MissionRule::decided).Method("CompleteAfterGoal", &MissionRule::CompleteAfterGoal);
    }

protected:
    /// Whether the mission has already been lost (the fail panel is on its way).
    static bool MissionLost();
    /// Loses the mission through the referee, once.
    void LoseMission();
    /// Wins the mission, once: the target counter stops watching, the win is set at once and
    /// the referee completes it `kCompleteDelay` later.
    void WinMission();
};

}  // namespace sniper
