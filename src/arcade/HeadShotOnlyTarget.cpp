/*
 * Loses the mission in the first update that finds a hit off the head; without a DamageManager it
 * does nothing.
 */
#include "arcade/HeadShotOnlyTarget.h"

#include "actors/DamageManager.h"

SNIPER_COMPONENT(sniper::HeadShotOnlyTarget)

namespace sniper {

void HeadShotOnlyTarget::Start() {
    if (!health) health = GetComponentInParent<DamageManager>();
}

void HeadShotOnlyTarget::Update() {
    if (decided || !health) return;
    if (health->offHeadHits > 0) LoseMission();
}

}  // namespace sniper
