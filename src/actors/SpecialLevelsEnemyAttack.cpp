/*
 * Start checks the mode and mission, then schedules EnableAttackOnPlayer, which sets the listed
 * actors running and in turn schedules AttackOnPlayer. Progress lives in each actor's AI flags and
 * animator; this component keeps none between the steps. Both steps read the list afresh, so an
 * entry emptied or an actor killed in the meantime is left out of the attack.
 */
#include "actors/SpecialLevelsEnemyAttack.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::SpecialLevelsEnemyAttack)

namespace sniper {

namespace {
// The actor's own animator wins over the one its AI holds; the result is null when there is
// neither.
Animator* AnimatorOf(GameObject* actor, Behaviour_AI* ai) {
    if (auto* anim = actor->GetComponent<Animator>()) return anim;
    return ai ? ai->anim.get() : nullptr;
}

// An actor without a health component cannot be killed, so it counts as alive.
bool Alive(GameObject* actor) {
    auto* health = actor->GetComponent<DamageManager>();
    return !health || health->hp > 0;
}
}  // namespace

void SpecialLevelsEnemyAttack::Start() {
    if (mode_selection_script::game_mode_number != mode_selection_script::kCampaign) return;
    if (Prefs().GetInt(keys::level_num) != kAmbushMissionIndex) return;
    Invoke("EnableAttackOnPlayer", kBreakCover);
}

void SpecialLevelsEnemyAttack::EnableAttackOnPlayer() {
    for (const Ref<GameObject>& enemy : EnemiesForHideAndAttack) {
        if (!enemy) continue;
        auto* ai = enemy->GetComponent<Behaviour_AI>();
        if (ai) ai->run = true;
        // An actor without an AI still gets this animation, but AttackOnPlayer will skip it.
        if (Animator* anim = AnimatorOf(enemy.get(), ai)) anim->SetBool("walking_shooting", true);
        if (ai) ai->run_fun();
    }
    // One attack per entry of the list, present or not: each one sweeps the whole list.
    for (std::size_t i = 0; i < EnemiesForHideAndAttack.size(); ++i) Invoke("AttackOnPlayer", kOpenFire);
}

// With three entries this runs three times, so one surviving gunman can get up to three
// shoot_at_player_fun2 calls.
void SpecialLevelsEnemyAttack::AttackOnPlayer() {
    for (const Ref<GameObject>& enemy : EnemiesForHideAndAttack) {
        if (!enemy) continue;
        auto* ai = enemy->GetComponent<Behaviour_AI>();
        if (!ai || !ai->can_shoot || !Alive(enemy.get())) continue;
        if (Animator* anim = AnimatorOf(enemy.get(), ai)) {
            anim->SetBool("Run", false);
            anim->SetBool("RunWithGun", true);
            anim->SetBool("shoot", true);
        }
        // Takes back the flag set on breaking cover before the firing call is made.
        ai->run = false;
        ai->shoot_at_player_fun2();
    }
}

}  // namespace sniper
