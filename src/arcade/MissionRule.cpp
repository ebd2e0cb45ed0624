/*
 * Lets a derived rule end the mission once, through the shared GameStat. Both outcomes set the
 * decided flag before anything else, then do nothing more if the mission is already lost. A win is
 * marked at once and completed later by a delayed call.
 */
#include "arcade/MissionRule.h"

#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"

SNIPER_COMPONENT(sniper::MissionRule)

namespace sniper {

bool MissionRule::MissionLost() {
    const UIManager* hud = UIManager::instance.get();
    const GameStat* referee = GameStat::instance.get();
    return (hud && hud->isFailed) || (referee && referee->flag_fail);
}

void MissionRule::LoseMission() {
    if (decided) return;
    decided = true;
    if (MissionLost()) return;
    if (GameStat* referee = GameStat::instance.get()) referee->MainFail();
}

void MissionRule::WinMission() {
    if (decided) return;
    decided = true;
    if (MissionLost()) return;
    // The counter must not declare a second win when the targets left fall afterwards.
    if (EnemyCounter* counter = EnemyCounter::instance.get()) counter->enemyCheck = false;
    if (GameStat* referee = GameStat::instance.get()) referee->isLevelWin = true;
    // Invoke finds the method by name, so this text must match the name registered in Reflect.
    Invoke("CompleteAfterGoal", kCompleteDelay);
}

void MissionRule::CompleteAfterGoal() {
    if (GameStat* referee = GameStat::instance.get()) referee->CompleteFun();
}

}  // namespace sniper
