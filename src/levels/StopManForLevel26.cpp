/*
 * Turns the "floor" collider that enters this box into a stopped, talking actor, changing its
 * animator, AI and speed together.
 */
#include "levels/StopManForLevel26.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::StopManForLevel26)

namespace sniper {

using namespace levelkit;

void StopManForLevel26::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("floor")) return;
    // Switches off the box, not the actor; the rest of the handler still runs.
    gameObject()->SetActive(false);
    GameObject* actor = ActorOf(other);
    SetBool(actor, "Walk", false);
    if (Behaviour_AI* ai = Ai(actor)) ai->walk = false;
    SetSpeed(actor, 0.0f);
    SetBool(actor, "Talking", true);
    flag = false;
}

}  // namespace sniper
