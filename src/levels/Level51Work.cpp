/*
 * Moves the agent from cover to cover and wears his health down once the enemies have been
 * disturbed. Update notices the first loss among the three and starts AgentLosesHealth, which then
 * keeps itself going by rescheduling. The cut scene is a separate path: cut_scene_fun starts it,
 * and the header's AfterCutScene hook schedules agent_run_on. Both runs of the agent end in
 * agent_cover.
 */
#include "levels/Level51Work.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level51Work)

namespace sniper {

namespace {
DamageManager* HealthOf(const Ref<GameObject>& actor) {
    return actor ? actor->GetComponentInChildren<DamageManager>(true) : nullptr;
}
}  // namespace

void Level51Work::Start() {
    TakeRigAndCamera(false);
    for (const Ref<GameObject>& e : {enemy1, enemy2, enemy3}) CallAi(e, &Behaviour_AI::walk_fun);
    Invoke("agent_sneak", kSneakDelay);
}

void Level51Work::agent_sneak() {
    CallAi(agent, &Behaviour_AI::crouch_sneak_fun);
    Invoke("agent_cover", kCoverAfterSneak);
}

void Level51Work::agent_cover() { CallAi(agent, &Behaviour_AI::cover_idle_180_fun); }

void Level51Work::Update() {
    // One missing man is enough. Clearing `Flag1` keeps later losses from starting a second chain
    // of wounds alongside the first.
    if (Flag1 && (!Present(enemy1) || !Present(enemy2) || !Present(enemy3))) {
        Flag1 = false;
        for (const Ref<GameObject>& e : {enemy1, enemy2, enemy3}) CallAi(e, &Behaviour_AI::move_to_cover_point_fun);
        Invoke("AgentLosesHealth", kWoundsStart);
    }
    const DamageManager* health = HealthOf(agent);
    // DeadFlag is raised only while the mission is in play, so a death after its end leaves it
    // alone.
    if (health && health->hp <= 0 && InPlay() && !DeadFlag) DeadFlag = true;
}

void Level51Work::AgentLosesHealth() {
    DamageManager* health = HealthOf(agent);
    // Returning here without an Invoke is what ends the chain once the agent is gone.
    if (!health || !Present(agent)) return;
    // Wounds are steady: losing 100 health takes 20 of them, the last 31.5 s after the first enemy
    // went (3 + 19 × 1.5).
    health->hp -= kWound;
    Invoke("AgentLosesHealth", kWoundPeriod);
}

void Level51Work::cut_scene_fun() {
    // Start took the rig with a different argument, so it is taken again here if `player` is still
    // unset.
    if (!player) TakeRigAndCamera(true);
    PrepareCutScene({});
}

void Level51Work::agent_run_on() {
    CallAi(agent, &Behaviour_AI::run_fun);
    Invoke("agent_cover", kCoverAfterRun);
}

void Level51Work::Reflect(ClassBuilder<Level51Work>& c) {
    using L = Level51Work;
    c.Base<EscortScript>()
        .Method("agent_sneak", &L::agent_sneak).Method("agent_cover", &L::agent_cover)
        .Method("AgentLosesHealth", &L::AgentLosesHealth).Method("cut_scene_fun", &L::cut_scene_fun)
        .Method("agent_run_on", &L::agent_run_on);
}

}  // namespace sniper
