#include "mission/EnemyCounter.h"

#include <string>

#include "actors/ComponentByName.h"
#include "core/StoredKeys.h"
#include "mission/MissionLinks.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::EnemyCounter)

namespace sniper {

namespace {
constexpr int kFourthBraveMission = 3;  // its white-screen ending completes it itself

/// The referee beside the counter, or the scene's one.
Component* Referee(const EnemyCounter& counter) {
    if (Component* own = byname::On(counter.gameObject(), "GameStat")) return own;
    return byname::Find("GameStat");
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
    // Cheap tests first: the look-up by name only runs once the count is out.
    if (!enemyCheck || _totalEnemies > 0) return;
    Component* commands = byname::Find("mission_initial_work");
    if (!commands) return;
    enemyCheck = false;  // one win per mission, however many deaths reach zero

    if (!byname::BoolField(commands, "special_ending_bool")) {
        Invoke("complete_panel_delay", 3.0f);
        byname::SetBool(Referee(*this), "isLevelWin", true);
    } else if (Prefs().GetInt(keys::level_num_brave) == kFourthBraveMission) {
        Invoke("endinglvl4braveheart", 2.0f);
    }
    // Any other special ending is its level script's to finish.
}

void EnemyCounter::complete_panel_delay() {
    byname::Call(Referee(*this), "CompleteFun");
    CancelInvoke("complete_panel_delay");
}

void EnemyCounter::endinglvl4braveheart() { byname::Call(byname::Find("Level53Work"), "white_screen_work_on"); }

}  // namespace sniper
