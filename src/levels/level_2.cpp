/*
 * Swaps two props on a tagged trigger entry; further entries set the same state again, so no guard
 * flag is needed.
 */
#include "levels/level_2.h"

#include "levels/LevelKit.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::level_2)

namespace sniper {

void level_2::Start() { levelkit::SetActive(p2, false); }

void level_2::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Civilian")) return;
    levelkit::SetActive(p1, false);
    levelkit::SetActive(p2, true);
}

}  // namespace sniper
