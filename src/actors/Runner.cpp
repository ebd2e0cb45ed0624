/*
 * Moves its object each frame by a step that ramps up first.
 */
#include "actors/Runner.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::Runner)

namespace sniper {

void Runner::Update() {
    // The check precedes the addition, so the last growth can overshoot: 0.99 + 0.02 stays at
    // 1.01.
    if (speed < 1.0f) speed += acceleration * Time::deltaTime();
    transform()->Translate(math::kForward * speed, false);
}

}  // namespace sniper
