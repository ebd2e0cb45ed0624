/*
 * Watches the DamageManager_zombies above it in the hierarchy and, on the first Update that finds
 * its hp at zero or below, compares the stored score with the mission's goal once, then stops
 * watching.
 */
#include "zombie/DecreaseCounter_zombie.h"

#include "core/StoredKeys.h"
#include "mission/mission_initial_work.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/store/StoredSettings.h"
#include "zombie/DamageManager_zombies.h"

SNIPER_COMPONENT(sniper::DecreaseCounter_zombie)

namespace sniper {

void DecreaseCounter_zombie::Start() {
    instance = this;
    flag = true;
    // Static, so the Start of any instance clears a result left by another.
    score_complete_check = false;
}

void DecreaseCounter_zombie::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void DecreaseCounter_zombie::Update() {
    if (!flag) return;
    DamageManager_zombies* zombie = GetComponentInParent<DamageManager_zombies>();
    if (!zombie || zombie->hp > 0) return;
    mission_initial_work* roster = mission_initial_work::instance.get();
    if (roster && Prefs().GetInt(keys::total_score) >= roster->score_required_val) score_complete_check = true;
    flag = false;
}

}  // namespace sniper
