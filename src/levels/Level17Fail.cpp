/*
 * Fails the mission when a collider whose object is tagged "floor" enters this trigger.
 */
#include "levels/Level17Fail.h"

#include "levels/LevelKit.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::Level17Fail)

namespace sniper {

void Level17Fail::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("floor")) levelkit::Fail();
}

}  // namespace sniper
