#pragma once
// A mission won by its score instead of by its last target: the kill score ("total_score",
// 100 for every actor killed) must reach `requiredScore` ("or more" when `orMore`, else
// strictly more) within `timeLimit` seconds of play. Reaching it wins the mission at once,
// whoever is still standing; the time running out first loses it. When every target is
// down before either, the score is judged there and then: short of the goal, the mission
// is lost although the counter ran out.
//
// While it runs, the HUD's target line shows the score against the goal and the seconds
// left, so the player can see how far there is to go.

#include <string>

#include "arcade/MissionRule.h"

namespace sniper {

class ScoreGoal : public MissionRule {
public:
    int requiredScore = 0;   ///< the goal
    bool orMore = true;      ///< the goal itself is enough ("700 or more"); else more is needed ("more than 300")
    float timeLimit = 60.0f; ///< seconds of play to reach it
    float timeLeft = 0.0f;   ///< seconds of play still left
    bool armed = false;      ///< the target counter has been armed (the mission is live)

    void Start() override;
    void Update() override;

    /// Whether `score` meets the goal.
    bool Reached(int score) const { return orMore ? score >= requiredScore : score > requiredScore; }
    /// The HUD's line for `score` with `timeLeft` seconds to go.
    std::string ProgressLine(int score) const;

    static void Reflect(ClassBuilder<ScoreGoal>& c) {
        c.Base<MissionRule>()
            .Field("requiredScore", &ScoreGoal::requiredScore)
            .Field("orMore", &ScoreGoal::orMore)
            .Field("timeLimit", &ScoreGoal::timeLimit)
            .Field("timeLeft", &ScoreGoal::timeLeft)
            .Field("armed", &ScoreGoal::armed);
    }

private:
    void ShowProgress(int score);
    std::string shown_;
};

}  // namespace sniper
