#pragma once
// One point where two colliders touch, as seen from one of them.

#include "platform/object/Math.h"

namespace sniper {

class Collider;

struct ContactPoint {
    Vector3 point{0, 0, 0};    ///< world position, on the other collider's surface
    Vector3 normal{0, 1, 0};   ///< unit, pointing from the other collider towards this one
    float separation = 0.0f;   ///< distance between the surfaces; negative when they overlap
    Collider* thisCollider = nullptr;   ///< valid during the callback only
    Collider* otherCollider = nullptr;  ///< valid during the callback only
};

}  // namespace sniper
