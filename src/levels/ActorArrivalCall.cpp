/*
 * Filters trigger entries down to the awaited actor or a child of his.
 */
#include "levels/ActorArrivalCall.h"

#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::ActorArrivalCall)

namespace sniper {

void ActorArrivalCall::OnTriggerEnter(Collider* other) {
    if (arrived || !other || !other->gameObject()->CompareTag("floor")) return;
    if (who && !other->transform()->IsChildOf(who->transform()) && other->gameObject() != who.get()) return;
    // Set before the calls, so an entry they cause cannot run them again.
    arrived = true;
    for (MethodBinding& call : onArrive) call.Invoke();
}

}  // namespace sniper
