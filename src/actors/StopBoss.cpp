#include "actors/StopBoss.h"

#include "actors/Behaviour_AI.h"
#include "actors/GunLink.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::StopBoss)

namespace sniper {

namespace {
/// Fails the mission the way the rifle does; the referee directly when no gun is about.
void FailThroughGun() {
    if (Gun* gun = gunlink::CurrentGun()) gun->failed_by_any_mean();
    else if (GameStat::instance) GameStat::instance->MainFail();
}
}  // namespace

void StopBoss::Awake() {
    std::erase_if(woken_, [](const Ref<StopBoss>& trigger) { return !trigger; });
    if (woken_.empty()) check = check2 = false;  // the first trigger of a new try
    woken_.emplace_back(this);
}

void StopBoss::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("floor")) return;
    if (!check) {
        check = true;
        if (Prefs().GetInt(keys::level_num) == kFailingMissionIndex) FailThroughGun();
        StopActor(other->gameObject(), false);
        gameObject()->SetActive(false);
    } else if (!check2) {
        check2 = true;
        StopActor(other->gameObject(), true);
        gameObject()->SetActive(false);
    }
}

// The body's collider may sit on the actor's root or on one of its bones.
void StopBoss::StopActor(GameObject* body, bool handsUp) {
    auto* ai = body->GetComponentInParent<Behaviour_AI>();
    Animator* anim = ai && ai->anim ? ai->anim.get() : body->GetComponentInParent<Animator>();
    if (ai) {
        if (anim) anim->SetBool("Walk", false);
        ai->walk = false;
    }
    NavMeshAgent* agent = ai ? ai->GetComponent<NavMeshAgent>() : body->GetComponentInParent<NavMeshAgent>();
    if (agent) agent->speed = 0.0f;
    if (handsUp && anim) anim->SetBool("Hands Up", true);
}

}  // namespace sniper
