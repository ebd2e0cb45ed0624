/*
 * While jump is set, sinks by speed times frame time: half a unit in 0.5 s at speed 1.
 */
#include "actors/heli_drops_parachutes.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::heli_drops_parachutes)

namespace sniper {

void heli_drops_parachutes::Update() {
    if (jump) transform()->Translate(-math::kUp * speed * Time::deltaTime(), false);
}

}  // namespace sniper
