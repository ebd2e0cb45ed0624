#include "mission/EnemyCounter.h"

#include <string>

#include "levels/Level53Work.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "mission/MissionLinks.h"
#include "mission/mission_initial_work.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::EnemyCounter)

namespace sniper {

namespace {
constexpr int kFourthBraveMission = 3;  // its white-screen ending completes it itself

/// The referee beside the counter, or the scene's one.
GameStat* Referee(const EnemyCounter& counter) {
    if (GameStat* own = counter.GetComponent<GameStat>()) return own;
    return GameStat::instance.get();
}
}  // namespace

void EnemyCounter::Awake() { instance = this; }

void EnemyCounter::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void EnemyCounter::SetTotalEnemies(int value) {
    _totalEnemies = value;
    if (missionlinks::CurrentGameMode() != missionlinks::kZombieMode && killed_Enemies)
        killed_Enemies->SetText(std::to_string(value));
}

void EnemyCounter::Update() {
    if (!enemyCheck || _totalEnemies > 0) return;
    // A roster switched off counts as absent: the win waits for it.
    const mission_initial_work* commands = mission_initial_work::instance.get();
    if (!commands || !commands->IsActiveAndEnabled()) return;
    enemyCheck = false;  // one win per mission, however many deaths reach zero

    if (!commands->special_ending_bool) {
        Invoke("complete_panel_delay", 3.0f);
        // A mission already lost is not marked won; the referee refuses the win itself.
        if (GameStat* referee = Referee(*this); referee && !referee->IsLost()) referee->isLevelWin = true;
    } else if (Prefs().GetInt(keys::level_num_brave) == kFourthBraveMission) {
        Invoke("endinglvl4braveheart", 2.0f);
    }
    // Any other special ending is its level script's to finish.
}

void EnemyCounter::complete_panel_delay() {
    if (GameStat* referee = Referee(*this)) referee->CompleteFun();
    CancelInvoke("complete_panel_delay");
}

void EnemyCounter::endinglvl4braveheart() {
    if (Level53Work* ending = Level53Work::instance.get()) ending->white_screen_work_on();
}

}  // namespace sniper
