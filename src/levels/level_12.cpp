/*
 * Runs a one-shot bombing from a trigger. `Start` hides the effects and poses the crowd, the
 * bomber's entry sets `started` and launches `Blast`, and after the delay the actors are swapped
 * for ragdolls before the explosions are shown. `civil` and `civil_ragdols` are paired by index,
 * so their order matters.
 */
#include "levels/level_12.h"

#include "levels/LevelKit.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/schedule/Routine.h"

SNIPER_COMPONENT(sniper::level_12)

namespace sniper {

using namespace levelkit;

namespace {
void AgentOff(const GameObject* actor) {
    if (NavMeshAgent* agent = Agent(actor)) agent->SetEnabled(false);
}
/// Puts a ragdoll where `actor` stands and takes the actor away.
void Replace(const Ref<GameObject>& actor, const TemplateRef& ragdoll) {
    // An empty slot is skipped, so no ragdoll appears for it.
    if (!actor) return;
    // Position and rotation are read from the actor so that the ragdoll continues from the same
    // stance.
    const Transform* t = actor->transform();
    if (ragdoll) Instantiate(ragdoll, t->position(), t->rotation());
    actor->SetActive(false);
}
}  // namespace

void level_12::Start() {
    SetActive(Explosion_, false);
    SetActive(Explosion_2, false);
    SetActive(gun, false);
    for (std::size_t i = 0; i < civil.size(); ++i) {
        // With the agent off, navigation does not move a civilian while the talking pose plays.
        AgentOff(civil[i].get());
        // the first, third and fourth talk together; the second and fifth are on the phone
        SetBool(civil[i].get(), (i == 1 || i == 4) ? "cell_talk" : "talk", true);
    }
}

void level_12::OnTriggerEnter(Collider* other) {
    if (started || !other || !other->gameObject()->CompareTag("civil_enemy")) return;
    started = true;  // one bomb
    SetActive(gun, true);
    SetBool(civil_enemy.get(), "boom", true);
    AgentOff(civil_enemy.get());
    StartRoutine(Blast());
}

Routine level_12::Blast() {
    co_await WaitForSeconds{kBlastDelay};
    // The lists may differ in length: with five civilians and three ragdolls, indexes 3 and 4 get
    // an empty template and are only deactivated.
    for (std::size_t i = 0; i < civil.size(); ++i)
        Replace(civil[i], i < civil_ragdols.size() ? civil_ragdols[i] : TemplateRef{});
    Replace(civil_enemy, civil_enemy_ragdoll);
    SetActive(Explosion_, true);
    SetActive(Explosion_2, true);
}

void level_12::Reflect(ClassBuilder<level_12>& c) {
    using L = level_12;
    c.Field("Explosion_", &L::Explosion_)
        .Field("Explosion_2", &L::Explosion_2)
        .Field("gun", &L::gun)
        .Field("civil", &L::civil)
        .Field("civil_ragdols", &L::civil_ragdols)
        .Field("civil_enemy", &L::civil_enemy)
        .Field("civil_enemy_ragdoll", &L::civil_enemy_ragdoll)
        .Field("started", &L::started);
}

}  // namespace sniper
