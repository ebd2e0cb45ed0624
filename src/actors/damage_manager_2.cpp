/*
 * Polls health each frame and swaps a dead actor for a randomly picked corpse, which is removed
 * after 15 seconds.
 */
#include "actors/damage_manager_2.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"

SNIPER_COMPONENT(sniper::damage_manager_2)

namespace sniper {

void damage_manager_2::Update() {
    // The upper bound is exclusive: three templates give 0 to 2.
    if (hp <= 0 && !deadbody.empty()) Dead(Random::Range(0, static_cast<int>(deadbody.size())));
}

void damage_manager_2::Dead(int suffix) {
    if (suffix < 0 || suffix >= static_cast<int>(deadbody.size())) return;
    if (GameObject* corpse = Instantiate(deadbody[suffix], transform()->position(), transform()->rotation())) {
        CopyTransformsRecurse(transform(), corpse);
        Destroy(corpse, 15.0f);
    }
    Destroy(gameObject(), 1.0f);
    // Switched off at once, or Update would make more corpses during the second before the
    // destroy.
    gameObject()->SetActive(false);
}

}  // namespace sniper
