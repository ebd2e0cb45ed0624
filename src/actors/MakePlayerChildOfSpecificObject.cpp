/*
 * Looks the player up by tag at start-up, then re-parents it under the vehicle through a delayed
 * call made by name.
 */
#include "actors/MakePlayerChildOfSpecificObject.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::MakePlayerChildOfSpecificObject)

namespace sniper {

void MakePlayerChildOfSpecificObject::Start() {
    childObject = GameObject::FindWithTag("Player");
    Invoke("MakeChild", timeForChildMaking);
}

void MakePlayerChildOfSpecificObject::MakeChild() {
    // The first lookup may have found nothing, or its object may have gone during the delay, so an
    // empty reference is searched for once more. Without a player or a parent nothing moves.
    if (!childObject) childObject = GameObject::FindWithTag("Player");
    if (childObject && parentObject) childObject->transform()->SetParent(parentObject->transform());
}

void MakePlayerChildOfSpecificObject::Reflect(ClassBuilder<MakePlayerChildOfSpecificObject>& c) {
    using M = MakePlayerChildOfSpecificObject;
    c.Field("parentObject", &M::parentObject)
        .Field("childObject", &M::childObject)
        .Field("timeForChildMaking", &M::timeForChildMaking)
        .Method("MakeChild", &M::MakeChild);
}

}  // namespace sniper
