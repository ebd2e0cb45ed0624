/*
 * Starts the run animation when an object named exactly "Run" enters the trigger.
 */
#include "actors/PlayParkourAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::PlayParkourAnimation)

namespace sniper {

void PlayParkourAnimation::OnTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->name() != "Run") return;
    if (auto* anim = GetComponent<Animator>()) anim->SetBool("Run", true);
    // This is an absolute yaw of -90 degrees, not a quarter turn from the current heading, so
    // entering again does not add up.
    if (!rotate_object_bycursor) transform()->SetEulerAngles({0, -90, 0});
}

}  // namespace sniper
