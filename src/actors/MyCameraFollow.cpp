/*
 * Recomputes the camera's place from scratch each physics step; without a target it stays put.
 */
#include "actors/MyCameraFollow.h"

SNIPER_COMPONENT(sniper::MyCameraFollow)

namespace sniper {

void MyCameraFollow::FixedUpdate() {
    if (!target) return;
    transform()->SetPosition(target->position() + offset);
    transform()->LookAt(target.get());
}

}  // namespace sniper
