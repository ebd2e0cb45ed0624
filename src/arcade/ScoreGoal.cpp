/*
 * Checks the stored score each frame and settles the mission by score or by time. The target
 * counter's enemyCheck flag tells whether play is live, and a rule once decided does nothing more.
 */
#include "arcade/ScoreGoal.h"

#include <cmath>

#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "mission/UIManager.h"
#include "mission/mission_briefing_script.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::ScoreGoal)

namespace sniper {

void ScoreGoal::Start() { timeLeft = timeLimit; }

std::string ScoreGoal::ProgressLine(int score) const {
    // Rounded up, so 0.2 s left still shows 1, and 0 appears only when time is up.
    const int seconds = static_cast<int>(std::ceil(std::max(timeLeft, 0.0f)));
    return "SCORE " + std::to_string(score) + (orMore ? " / " : " / OVER ") + std::to_string(requiredScore) +
           "   TIME " + std::to_string(seconds);
}

void ScoreGoal::Update() {
    const EnemyCounter* counter = EnemyCounter::instance.get();
    if (decided || !counter) return;
    if (MissionLost()) {
        decided = true;
        return;
    }
    const int score = Prefs().GetInt(keys::total_score);
    // The flag is also off before play begins; armed tells that case from a counter that has
    // finished.
    if (!counter->enemyCheck) {
        // Every target is down: the counter's own win follows unless the score falls short.
        if (armed && counter->TotalEnemies() <= 0) {
            if (Reached(score)) decided = true;
            else LoseMission();
        }
        return;
    }
    armed = true;
    const mission_briefing_script* briefing = mission_briefing_script::instance.get();
    if ((briefing && briefing->briefing_bool) || Gun::Var1 != 0) return;  // not in play yet, or the last shot flies
    // Tested before the clock is lowered, so a goal reached in the last frame still wins.
    if (Reached(score)) {
        ShowProgress(score);
        WinMission();
        return;
    }
    timeLeft -= Time::deltaTime();
    ShowProgress(score);
    if (timeLeft <= 0.0f) LoseMission();
}

void ScoreGoal::ShowProgress(int score) {
    UIManager* hud = UIManager::instance.get();
    if (!hud || !hud->targetText) return;
    std::string line = ProgressLine(score);
    // The text is set only when the line changes, not every frame.
    if (line == shown_) return;
    shown_ = line;
    hud->targetText->SetText(line);
}

}  // namespace sniper
