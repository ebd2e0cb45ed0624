/*
 * Stages a crowd and a gunman by toggling navigation agents and animator parameters. `Start` parks
 * the crowd, the first "civil_enemy" entry stops the gunman with his gun drawn, and `Flee` then
 * releases crowd and gunman in two timed steps.
 */
#include "levels/level_4_failed.h"

#include "levels/LevelKit.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/schedule/Routine.h"

SNIPER_COMPONENT(sniper::level_4_failed)

namespace sniper {

using namespace levelkit;

namespace {
void AgentOn(const GameObject* actor, bool on) {
    if (NavMeshAgent* agent = Agent(actor)) agent->SetEnabled(on);
}
}  // namespace

void level_4_failed::Start() {
    SetActive(gun, false);
    for (const Ref<GameObject>& person : civil) AgentOn(person.get(), false);
    // The size checks allow a crowd of fewer than two; people after the second get no talking
    // pose.
    if (civil.size() > 0) SetBool(civil[0].get(), "talk", true);
    if (civil.size() > 1) SetBool(civil[1].get(), "cell_talk", true);
}

void level_4_failed::OnTriggerEnter(Collider* other) {
    if (started || !other || !other->gameObject()->CompareTag("civil_enemy")) return;
    // Set before the routine starts, so later entries cannot launch a second one.
    started = true;
    SetActive(gun, true);
    SetBool(civil_enemy.get(), "draw_gun", true);
    AgentOn(civil_enemy.get(), false);
    StartRoutine(Flee());
}

Routine level_4_failed::Flee() {
    co_await WaitForSeconds{kCrowdFlees};
    for (const Ref<GameObject>& person : civil) {
        AgentOn(person.get(), true);
        SetTrigger(person.get(), "turn_run_0");
    }
    // Counted from the crowd's flight, so the gunman runs about 3 + 5 = 8 s after his entry.
    co_await WaitForSeconds{kGunmanFollows};
    SetTrigger(civil_enemy.get(), "turn_run_0");
    AgentOn(civil_enemy.get(), true);
}

}  // namespace sniper
