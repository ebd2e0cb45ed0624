/*
 * Gives the level scripts steps that tolerate a missing actor, in two layers. The component
 * lookups return nullptr when the actor or the component is absent, and the tests and setters
 * above them turn that into a fixed answer or no action. The mission-wide steps go through the
 * static instances of the counter, the referee and the initial-work script, and do nothing, or
 * return 0, without them. Nothing here keeps state of its own.
 */
#include "levels/LevelKit.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "levels/FailDueToInnocentKill.h"
#include "mission/DecreaseCounter.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/mission_initial_work.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "weapon/Gun.h"

namespace sniper::levelkit {


DamageManager* Health(const GameObject* actor) { return actor ? actor->GetComponent<DamageManager>() : nullptr; }

// Not the opposite of HealthOut: an actor without a health component gets false from both.
bool Alive(const GameObject* actor) {
    const DamageManager* health = Health(actor);
    return health && health->hp > 0;
}

bool HealthOut(const GameObject* actor) {
    const DamageManager* health = Health(actor);
    return health && health->hp <= 0;
}

// An object without health counts as present, though Alive says false for it; with health, hp 1 is
// present and hp 0 is not.
bool Present(const Ref<GameObject>& actor) { return actor && !HealthOut(actor.get()); }

// Reads the controller's `death` flag, not hp. A null actor also gives true, so this does not
// prove that the actor exists.
bool NotDead(const GameObject* actor) {
    const Behaviour_AI* ai = Ai(actor);
    return !ai || !ai->death;
}

Behaviour_AI* Ai(const GameObject* actor) { return actor ? actor->GetComponent<Behaviour_AI>() : nullptr; }

Animator* Anim(const GameObject* actor) {
    if (!actor) return nullptr;
    if (Behaviour_AI* ai = Ai(actor); ai && ai->anim) return ai->anim.get();
    if (Animator* own = actor->GetComponent<Animator>()) return own;
    return actor->GetComponentInChildren<Animator>(true);
}

NavMeshAgent* Agent(const GameObject* actor) { return actor ? actor->GetComponent<NavMeshAgent>() : nullptr; }

void SetBool(const GameObject* actor, std::string_view parameter, bool value) {
    if (Animator* anim = Anim(actor)) anim->SetBool(parameter, value);
}

void SetTrigger(const GameObject* actor, std::string_view parameter) {
    if (Animator* anim = Anim(actor)) anim->SetTrigger(parameter);
}

void SetSpeed(const GameObject* actor, float speed) {
    if (NavMeshAgent* agent = Agent(actor)) agent->speed = speed;
}

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The search for a controller climbs the parents before health is tried at all, so a health
// component closer to the collider does not win over a controller further up.
GameObject* ActorOf(const Collider* collider) {
    if (!collider) return nullptr;
    if (auto* ai = collider->GetComponentInParent<Behaviour_AI>()) return ai->gameObject();
    if (auto* health = collider->GetComponentInParent<DamageManager>()) return health->gameObject();
    return collider->gameObject();
}

bool InPlay() { return Gun::Var1 == 0; }

int TargetsLeft() { return EnemyCounter::instance ? EnemyCounter::instance->TotalEnemies() : 0; }

void Fail() {
    if (GameStat::instance) GameStat::instance->MainFail();
}

// The actors halt before the loss is reported; without the initial-work instance the mission still
// fails.
void HaltAndFail() {
    if (mission_initial_work::instance) mission_initial_work::instance->halt_everyone();
    Fail();
}

// Both components are looked up on the actor itself, not below it, and each is optional: a missing
// one is skipped and the other is still switched.
void InnocentToTarget(GameObject* actor, std::string_view tag) {
    if (!actor) return;
    if (auto* watch = actor->GetComponent<FailDueToInnocentKill>()) watch->SetEnabled(false);
    if (auto* marker = actor->GetComponent<DecreaseCounter>()) marker->SetEnabled(true);
    if (!tag.empty()) actor->SetTag(std::string(tag));
}

void Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

void Stop(const Ref<AudioSource>& source) {
    if (source) source->Stop();
}

}  // namespace sniper::levelkit
