/*
 * Moves a climbing actor by writing its transform directly each frame, until a trigger contact
 * ends the climb.
 */
#include "levels/climb_down_level34.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::climb_down_level34)

namespace sniper {

using namespace levelkit;

void climb_down_level34::Start() {
    // An enabled agent would also drive the transform and fight the moves made in `Update`.
    if (NavMeshAgent* agent = Agent(gameObject())) agent->SetEnabled(false);
}

void climb_down_level34::Update() {
    if (reached || !target || HealthOut(gameObject())) return;
    if (const Behaviour_AI* ai = Ai(gameObject()); ai && ai->wait_for_bullet) return;
    // Frame time keeps the pace steady: at speed 1 a 0.02 s frame moves 0.02 units, and the step
    // does not overshoot the target.
    transform()->SetPosition(math::MoveTowards(transform()->position(), target->position(), speed * Time::deltaTime()));
}

void climb_down_level34::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->name() == kBottom) reached = true;
}

}  // namespace sniper
