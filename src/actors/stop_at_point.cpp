/*
 * Filters trigger entries by the other object's exact name, then stops navigation before asking
 * for idle; an actor lacking either component skips that step.
 */
#include "actors/stop_at_point.h"

#include "actors/Behaviour_AI.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::stop_at_point)

namespace sniper {

void stop_at_point::OnTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->name() != "stop_here") return;
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* ai = GetComponent<Behaviour_AI>()) ai->idle_fun();
}

}  // namespace sniper
