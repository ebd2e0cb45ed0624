/*
 * Start switches the rope component on, and stop_hanging_start_walking undoes it, handing the
 * target over from the rope to navigation and then to the walking animation.
 */
#include "levels/Level7New_Z.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"
#include "levels/level_7_hanging_rope.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::Level7New_Z)

namespace sniper {

using namespace levelkit;

void Level7New_Z::Start() {
    instance = this;
    if (target_hanging)
        if (auto* rope = target_hanging->GetComponent<level_7_hanging_rope>()) rope->SetEnabled(true);
}

void Level7New_Z::stop_hanging_start_walking() {
    GameObject* target = target_hanging.get();
    if (!target) return;
    // A kinematic body is no longer moved by physics forces, which would compete with the
    // navigation agent.
    if (auto* body = target->GetComponent<Rigidbody>()) body->isKinematic = true;
    if (auto* rope = target->GetComponent<level_7_hanging_rope>()) rope->SetEnabled(false);
    Behaviour_AI* ai = Ai(target);
    // The flag is cleared before the agent is enabled, and the agent is enabled before the walk is
    // ordered, so walk_slow_fun finds navigation already on.
    if (ai) ai->keep_nav_agent_off = false;
    if (NavMeshAgent* agent = Agent(target)) agent->SetEnabled(true);
    if (ai) ai->walk_slow_fun();
    // The hanging animation flag goes off first, so the two are not set together.
    SetBool(target, "hanging_with rope", false);
    SetBool(target, "Walking_funny_plank", true);
}

}  // namespace sniper
