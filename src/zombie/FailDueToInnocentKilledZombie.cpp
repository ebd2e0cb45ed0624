/*
 * Polls the DamageManager on its own object and, once hp is at zero or below, ends the zombie game
 * through ZombieModeManager and Level_zombie_work, skipping whichever of the two is absent.
 */
#include "zombie/FailDueToInnocentKilledZombie.h"

#include "actors/DamageManager.h"
#include "mission/UIManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieLinks.h"
#include "zombie/ZombieModeManager.h"

SNIPER_COMPONENT(sniper::FailDueToInnocentKilledZombie)

namespace sniper {

void FailDueToInnocentKilledZombie::Start() { flag = true; }

void FailDueToInnocentKilledZombie::Update() {
    if (!flag) return;
    DamageManager* health = GetComponent<DamageManager>();
    if (!health || health->hp > 0) return;
    // Cleared before the failure calls, so the loss is raised once although hp stays at zero in
    // later frames.
    flag = false;
    if (UIManager* hud = UIManager::instance.get(); hud && hud->transform()->childCount() > 0)
        hud->transform()->GetChild(0)->gameObject()->SetActive(false);
    ZombieModeManager* m = ZombieModeManager::instance.get();
    if (m && m->fail_condition) m->fail_condition->SetText(kReason);
    if (m) m->FailFun_zombie();
    if (Level_zombie_work* game = Level_zombie_work::instance.get()) game->failReason = FailReason::CivilianDead;
    zombielinks::ReportFailure();
}

}  // namespace sniper
