/*
 * A chain of delayed calls plays the scene: Start schedules all_the_action and agent_stop_fun, and
 * all_the_action schedules the gunman's stop and the countdown. Update watches PlayerHealth and
 * hands over to OnTimeOut once. The virtual hooks let a derived script change single steps while
 * the sequence stays here.
 */
#include "levels/Level55Work.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "mission/UIManager.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level55Work)

namespace sniper {

namespace {
void DisableAgent(const Ref<GameObject>& actor) {
    if (auto* nav = actor ? actor->GetComponent<NavMeshAgent>() : nullptr) nav->SetEnabled(false);
}
}  // namespace

void Level55Work::Start() {
    player = BriefingPlayer();
    SetActive(enemy_gun, false);
    Invoke("all_the_action", kActionDelay);
    Invoke("agent_stop_fun", AgentStopDelay());
    OnStart();
}

void Level55Work::OnStart() {
    // Off and then on leaves the object active, whatever state it started in.
    SetActive(head_protect_tag, false);
    SetActive(head_protect_tag, true);
}

void Level55Work::all_the_action() {
    // If either actor is gone, neither the gunman's stop nor this countdown is scheduled.
    if (!Present(enemy) || !Present(agent)) return;
    SetActive(enemy_gun, true);
    if (Behaviour_AI* ai = Ai(enemy.get())) ai->run_fun();
    InnocentToTarget(enemy.get());
    Face(enemy.get(), agent->transform(), true);
    Invoke("enemy_stop_fun", kEnemyStopDelay);
    Invoke("DecreaseHealth", kFirstTick);
    OnAction();
}

void Level55Work::Update() {
    if (Present(enemy) && Flag1) {
        Flag1 = false;
        // This chain doesn't wait for the gunman: its first tick comes 0.5 s after this frame,
        // while the other starts about 2.9 s in (2.0 + 0.9).
        Invoke("DecreaseHealth", kSecondCountdown);
    }
    // Health that runs out while InPlay() is false leaves DeadFlag clear, so the time-out comes
    // once play is back.
    if (player && PlayerHealth <= 0.0f && !DeadFlag && InPlay()) {
        DeadFlag = true;
        OnTimeOut();
    }
}

void Level55Work::OnTimeOut() {
    if (DamageManager* health = agent ? agent->GetComponentInChildren<DamageManager>(true) : nullptr) health->hp = 0;
    if (UIManager::instance) SetActive(UIManager::instance->controllerPanel, false);
}

void Level55Work::DecreaseHealth() {
    if (PlayerHealth >= 0.0f && InPlay()) PlayerHealth -= kDrainPerTick;
    // Each run schedules the next, so every Invoke from elsewhere adds a lasting chain. The period
    // is read anew each tick, which lets a derived class set the pace.
    Invoke("DecreaseHealth", TickPeriod());
}

void Level55Work::agent_stop_fun() {
    if (!Present(agent)) return;
    if (Behaviour_AI* ai = Ai(agent.get())) ai->idle_fun();
    SetBool(agent.get(), "Stand", true);
}

void Level55Work::enemy_stop_fun() {
    if (!Present(enemy)) return;
    if (Behaviour_AI* ai = Ai(enemy.get())) ai->idle_fun();
    DisableAgent(enemy);
    SetBool(enemy.get(), "Pistol Ready", true);
    // Without the agent the gunman still halts with his pistol ready, but OnEnemyStop is skipped.
    if (!Present(agent)) return;
    Face(enemy.get(), agent->transform(), true);
    SetBool(agent.get(), "Hands Up", true);
    OnEnemyStop();
}

void Level55Work::OnEnemyStop() { DisableAgent(agent); }

void Level55Work::Reflect(ClassBuilder<Level55Work>& c) {
    using L = Level55Work;
    c.Base<ReturnFireScript>()
        .Field("enemy", &L::enemy)
        .Field("agent", &L::agent)
        .Field("enemy_gun", &L::enemy_gun)
        .Field("head_protect_tag", &L::head_protect_tag)
        .Field("player", &L::player)
        .Field("Flag1", &L::Flag1)
        .Method("all_the_action", &L::all_the_action)
        .Method("agent_stop_fun", &L::agent_stop_fun)
        .Method("enemy_stop_fun", &L::enemy_stop_fun)
        .Method("DecreaseHealth", &L::DecreaseHealth);
}

}  // namespace sniper
