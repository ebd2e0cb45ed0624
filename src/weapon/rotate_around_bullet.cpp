/*
 * Orbits its transform around the target if one is set; at speed 90, a 0.1 s frame turns it 9
 * degrees.
 */
#include "weapon/rotate_around_bullet.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::rotate_around_bullet)

namespace sniper {

void rotate_around_bullet::Update() {
    if (target) transform()->RotateAround(target->position(), math::kForward, speed * Time::deltaTime());
}

}  // namespace sniper
