#include "actors/Civilian.h"

#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::Civilian)

namespace sniper {

// --- helpers -------------------------------------------------------------------------------

void Civilian::SetAnimBool(const char* name, bool value) {
    if (EnemyAnim) EnemyAnim->SetBool(name, value);
}

bool Civilian::InState(const char* state) const { return EnemyAnim && EnemyAnim->CurrentStateName() == state; }

void Civilian::HeadForPatrolPoint() {
    if (WalkingPoint.empty() || !naveagent) return;
    const int count = static_cast<int>(WalkingPoint.size());
    if (currentwalkpoint < 0 || currentwalkpoint >= count) currentwalkpoint = 0;
    if (Transform* point = WalkingPoint[currentwalkpoint].get()) naveagent->SetDestination(point->position());
}

// --- stroll --------------------------------------------------------------------------------

void Civilian::Start() {
    naveagent = GetComponent<NavMeshAgent>();
    HeadForPatrolPoint();
    if (Animator* anim = GetComponentInChildren<Animator>()) EnemyAnim = anim;
}

void Civilian::OnTriggerEnter(Collider* other) {
    if (!other || dead_) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("WalkPoint")) {
        StartRoutine(StopAndMove());
    } else if (go->CompareTag("Running")) {
        // Safe at the flee point: calm again, and back to the stroll after a pause.
        flag = true;
        if (naveagent) naveagent->speed = kCalmSpeed;
        SetAnimBool("RunT", false);
        StartRoutine(StopAndMove());
    }
}

Routine Civilian::StopAndMove() {
    if (FollowPlayer || WalkingPoint.empty()) co_return;
    currentwalkpoint = (currentwalkpoint + 1) % static_cast<int>(WalkingPoint.size());
    SetAnimBool("Idle", true);
    if (naveagent) naveagent->SetEnabled(false);
    co_await WaitForSeconds{kPauseAtPatrolPoint};
    SetAnimBool("Idle", false);
    if (naveagent) naveagent->SetEnabled(true);
    HeadForPatrolPoint();
}

// --- alarm and death -------------------------------------------------------------------------

void Civilian::AlertEnemy() {
    if (!flag || dead_) return;
    flag = false;
    StartRoutine(Flee());
}

// A startled second on the spot, then the run to the flee point.
Routine Civilian::Flee() {
    SetAnimBool("Run", true);
    if (naveagent) naveagent->SetEnabled(false);
    co_await WaitForSeconds{kFleeStart};
    SetAnimBool("Run", false);
    SetAnimBool("RunT", true);
    if (!naveagent) co_return;
    naveagent->SetEnabled(true);
    if (Running) naveagent->SetDestination(Running->position());
    naveagent->speed = kFleeSpeed;
}

void Civilian::DamageTake(float damage) {
    if (dead_) return;
    Health -= damage;
    if (Health <= 0.0f) EnemyHit();
}

void Civilian::EnemyHit() {
    if (dead_) return;
    dead_ = true;
    StopAllRoutines();  // the stroll and a flight under way end with him
    FollowPlayer = false;
    if (EnemyAnim) EnemyAnim->SetEnabled(false);
    if (auto* audio = GetComponent<AudioSource>()) {
        audio->volume = kDeathVolume;
        if (EnemyDie) audio->PlayOneShot(EnemyDie);
    }
    if (naveagent) naveagent->SetEnabled(false);
    if (Blood) Blood->SetActive(true);
    StartRoutine(Disappear());
}

Routine Civilian::Disappear() {
    co_await WaitForSeconds{kCorpseTime};
    gameObject()->SetActive(false);
}

void Civilian::PlayerDied() {
    FollowPlayer = false;
    if (InState("Fire") || InState("Run")) {
        SetAnimBool("Fire", false);
        SetAnimBool("Run", false);
        SetAnimBool("Idle", true);
    }
}

void Civilian::Reflect(ClassBuilder<Civilian>& c) {
    c.Field("EnemyAnim", &Civilian::EnemyAnim)
        .Field("WalkingPoint", &Civilian::WalkingPoint)
        .Field("naveagent", &Civilian::naveagent)
        .Field("currentwalkpoint", &Civilian::currentwalkpoint)
        .Field("FollowPlayer", &Civilian::FollowPlayer)
        .Field("EnemyDie", &Civilian::EnemyDie)
        .Field("Shoot", &Civilian::Shoot)
        .Field("Health", &Civilian::Health)
        .Field("Blood", &Civilian::Blood)
        .Field("flag", &Civilian::flag)
        .Field("Running", &Civilian::Running)
        .Method("DamageTake", &Civilian::DamageTake)
        .Method("EnemyHit", &Civilian::EnemyHit)
        .Method("AlertEnemy", &Civilian::AlertEnemy)
        .Method("PlayerDied", &Civilian::PlayerDied);
}

}  // namespace sniper
