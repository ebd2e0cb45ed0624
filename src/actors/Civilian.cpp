/*
 * Runs a bystander as a patrol that an alarm can interrupt and death ends. Trigger volumes drive
 * the stroll: a walk point starts a pause, and the flee point calms him and rejoins the same pause
 * routine. AlertEnemy clears flag to start one flight, and reaching the flee point sets it again.
 * DamageTake and direct callers meet in EnemyHit, where dead_ makes the death run once and blocks
 * later triggers and alarms.
 */
#include "actors/Civilian.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::Civilian)

namespace sniper {

// --- stroll --------------------------------------------------------------------------------

void Civilian::Start() {
    StartPatrol();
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

// --- alarm and death -------------------------------------------------------------------------

void Civilian::AlertEnemy() {
    if (!flag || dead_) return;
    flag = false;
    StartRoutine(Flee());
}

// A startled second on the spot, then the run to the flee point.
Routine Civilian::Flee() {
    SetAnimBool("Run", true);
    // The agent is off during the wait below, so it cannot carry him along while he is startled.
    if (naveagent) naveagent->SetEnabled(false);
    co_await WaitForSeconds{kFleeStart};
    SetAnimBool("Run", false);
    SetAnimBool("RunT", true);
    if (!naveagent) co_return;
    // The agent is switched on again before it is given a destination; with Running unset he only
    // gets the flee speed.
    naveagent->SetEnabled(true);
    if (Running) naveagent->SetDestination(Running->position());
    naveagent->speed = kFleeSpeed;
}

void Civilian::DamageTake(float damage) {
    if (dead_) return;
    // With Health 30, a hit of 30 leaves 0 and kills; a hit of 29 leaves 1 and he lives.
    Health -= damage;
    if (Health <= 0.0f) EnemyHit();
}

void Civilian::EnemyHit() {
    if (dead_) return;
    // Set before the rest, so a second call, say from DamageManager after DamageTake, returns at
    // the check above.
    dead_ = true;
    DieInPlace();  // the stroll and a flight under way end with him
    if (Blood) Blood->SetActive(true);
    StartRoutine(Disappear());
}

Routine Civilian::Disappear() {
    co_await WaitForSeconds{kCorpseTime};
    gameObject()->SetActive(false);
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
