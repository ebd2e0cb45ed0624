/*
 * Holds two characters by disabling their navigation agents, then lets them go by two routes: a
 * timed routine begun in Start, and a bullet entering the volume. Both routes act on the same
 * agents and animators, so whichever writes a speed last decides it.
 */
#include "weapon/bullet_trigger_level3.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "weapon/BulletTag.h"

SNIPER_COMPONENT(sniper::bullet_trigger_level3)

namespace sniper {

namespace {
// Folds an empty reference and a missing component into one nullptr, so callers need a single
// check.
NavMeshAgent* AgentOf(const Ref<GameObject>& go) { return go ? go->GetComponent<NavMeshAgent>() : nullptr; }
Animator* AnimatorOf(const Ref<GameObject>& go) { return go ? go->GetComponent<Animator>() : nullptr; }
}  // namespace

void bullet_trigger_level3::Start() {
    for (const Ref<GameObject>& character : {anim1, anim2})
        if (NavMeshAgent* agent = AgentOf(character)) agent->SetEnabled(false);
    StartRoutine(ReleaseSecond());
}

Routine bullet_trigger_level3::ReleaseSecond() {
    co_await WaitForSeconds(kReleaseDelay);
    if (NavMeshAgent* agent = AgentOf(anim2)) agent->SetEnabled(true);
    if (Animator* anim = AnimatorOf(anim2)) anim->SetTrigger("turn_run_0");
    if (NavMeshAgent* agent = AgentOf(anim1)) agent->speed = kFirstWalkSpeed;
    // Awaiting the nested routine starts its 3 s only after the 5 s release, so the camera hides
    // about 8 s after Start.
    co_await HideCamera();
}

Routine bullet_trigger_level3::HideCamera() {
    co_await WaitForSeconds(kCameraDelay);
    if (cam) cam->SetActive(false);
}

void bullet_trigger_level3::OnTriggerEnter(Collider* other) {
    if (!bullettag::IsBullet(other)) return;
    for (const Ref<GameObject>& character : {anim1, anim2}) {
        if (NavMeshAgent* agent = AgentOf(character)) {
            // The timed release enables only the second agent, so without this the first would
            // stay held.
            agent->SetEnabled(true);
            agent->speed = kRunSpeed;
        }
        if (Animator* anim = AnimatorOf(character)) anim->SetTrigger("turn_run_0");
    }
}

}  // namespace sniper
