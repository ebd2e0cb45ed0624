/*
 * Scales the turn by the frame's length, so a 0.05 s frame turns the marker 1 degree.
 */
#include "actors/checkpoint_rotation.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::checkpoint_rotation)

namespace sniper {

void checkpoint_rotation::Update() { transform()->Rotate({0, 0, kDegreesPerSecond * Time::deltaTime()}); }

}  // namespace sniper
