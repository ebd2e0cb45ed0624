/*
 * Filters trigger contacts down to a living character touching with a collider tagged "floor",
 * then halts everyone listed in `enemies`.
 */
#include "levels/Level34Fail.h"

#include "actors/DamageManager.h"
#include "levels/climb_down_level34.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::Level34Fail)

namespace sniper {

void Level34Fail::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("floor")) return;
    const DamageManager* health = other->GetComponentInParent<DamageManager>();
    if (!health || health->death_bool) return;
    for (const Ref<GameObject>& climber : enemies) {
        if (!climber) continue;
        if (auto* climb = climber->GetComponent<climb_down_level34>()) climb->SetEnabled(false);
        // Switching off the climb alone would leave the body to physics, so gravity or a push
        // could still move him.
        if (auto* body = climber->GetComponent<Rigidbody>()) body->constraints = RigidbodyConstraints::FreezeAll;
    }
}

}  // namespace sniper
