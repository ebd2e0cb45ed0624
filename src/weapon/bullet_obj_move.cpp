/*
 * Advances its object each frame by a step scaled with frame time, so a 0.1 s frame moves it 1
 * unit.
 */
#include "weapon/bullet_obj_move.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::bullet_obj_move)

namespace sniper {

void bullet_obj_move::Update() {
    transform()->SetPosition(transform()->position() + transform()->forward() * (kSpeed * Time::deltaTime()));
}

}  // namespace sniper
