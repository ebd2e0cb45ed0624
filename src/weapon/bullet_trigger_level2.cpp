/*
 * Start puts two goal markers into their waiting state, and a bullet entering the volume swaps
 * them and sets three characters running. Every reference is optional, so an empty one skips only
 * its own step.
 */
#include "weapon/bullet_trigger_level2.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "weapon/BulletTag.h"

SNIPER_COMPONENT(sniper::bullet_trigger_level2)

namespace sniper {

void bullet_trigger_level2::Start() {
    if (goal_1_1) goal_1_1->SetActive(false);
    if (goal_1_2) goal_1_2->SetActive(true);
}

void bullet_trigger_level2::OnTriggerEnter(Collider* other) {
    if (!bullettag::IsBullet(other)) return;
    if (goal_1_1) goal_1_1->SetActive(true);
    if (goal_1_2) goal_1_2->SetActive(false);
    for (const Ref<GameObject>& character : {anim1, anim2, anim3}) {
        // Animator and agent are looked up separately, so a character with only one of them still
        // gets that half.
        if (!character) continue;
        if (auto* anim = character->GetComponent<Animator>()) anim->SetTrigger("turn_run_0");
        if (auto* agent = character->GetComponent<NavMeshAgent>()) agent->speed = kRunSpeed;
    }
}

}  // namespace sniper
