/*
 * Moves the prop straight ahead after Start has scheduled its removal; 90 units a second for 0.5
 * seconds is about 45 units.
 */
#include "weapon/bulet_projectile_move.h"

#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::bulet_projectile_move)

namespace sniper {

void bulet_projectile_move::Start() { Destroy(gameObject(), kLife); }

void bulet_projectile_move::Update() {
    transform()->SetPosition(transform()->position() + transform()->forward() * (kSpeed * Time::deltaTime()));
}

}  // namespace sniper
