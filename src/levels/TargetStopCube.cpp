/*
 * Filters entering colliders by a tag that subclasses may override, then hands the owning actor to
 * their `Reached` hook.
 */
#include "levels/TargetStopCube.h"

#include "levels/LevelKit.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::TargetStopCube)

namespace sniper {

void TargetStopCube::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag(Tag())) Reached(levelkit::ActorOf(other));
}

}  // namespace sniper
