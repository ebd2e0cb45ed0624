/*
 * Polls one actor's hit points and, when they reach zero, queues a sound, hides part of the HUD
 * and reports the failure to GameStat. Without a health component Update does nothing.
 */
#include "levels/FailDueToInnocentKill.h"

#include "actors/DamageManager.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::FailDueToInnocentKill)

namespace sniper {

void FailDueToInnocentKill::Start() {
    // A health already assigned is kept; the search only fills an empty one.
    if (!health) health = GetComponentInParent<DamageManager>();
    flag = true;
}

void FailDueToInnocentKill::Update() {
    if (!flag || !health || health->hp > 0) return;
    flag = false;
    Invoke("AfterFewSec", kSoundDelay);
    if (UIManager* hud = UIManager::instance.get()) {
        Transform* root = hud->transform()->root();
        // This is the second child of the HUD's root, not of the HUD itself; with fewer children
        // nothing is hidden.
        if (root && root->childCount() > 1) root->GetChild(1)->gameObject()->SetActive(false);
    }
    if (GameStat* referee = GameStat::instance.get()) referee->MainFail();
}

void FailDueToInnocentKill::AfterFewSec() {
    if (UIManager* hud = UIManager::instance.get())
        if (hud->killedInocentSound) hud->killedInocentSound->Play();
}

void FailDueToInnocentKill::Reflect(ClassBuilder<FailDueToInnocentKill>& c) {
    using F = FailDueToInnocentKill;
    c.Field("flag", &F::flag)
        .Field("health", &F::health)
        .Method("AfterFewSec", &F::AfterFewSec);
}

}  // namespace sniper
