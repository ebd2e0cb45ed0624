/*
 * Turns its object each frame about the one axis its text names.
 */
#include "actors/RotateTyre.h"

#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::RotateTyre)

namespace sniper {

void RotateTyre::Update() {
    // Speed 10 at 60 frames per second makes 600 degrees per second.
    if (axis == "x") transform()->Rotate({speed, 0, 0});
    else if (axis == "y") transform()->Rotate({0, speed, 0});
    else if (axis == "z") transform()->Rotate({0, 0, speed});
}

}  // namespace sniper
