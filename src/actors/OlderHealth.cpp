/*
 * Wound arithmetic shared by the older health components, with the death left to the derived
 * class.
 */
#include "actors/OlderHealth.h"

#include "actors/CorpsePose.h"

SNIPER_COMPONENT(sniper::OlderHealth)

namespace sniper {

void OlderHealth::ApplyDamage(int damage, Vector3, float distance) {
    // The dead take no more damage and keep the last recorded distance.
    if (hp <= 0) return;
    distancedamage = distance;
    hp -= damage;
}

void OlderHealth::ApplyDamage(int damage, Vector3 velosity, float distance, int suffix) {
    ApplyDamage(damage, velosity, distance);
    if (hp <= 0) OutOfHealth(suffix);
}

void OlderHealth::CopyTransformsRecurse(Transform* source, GameObject* destination) {
    // The `sniper::` qualifier picks the free function; without it this member would call itself
    // endlessly.
    sniper::CopyTransformsRecurse(source, destination);
}

}  // namespace sniper
