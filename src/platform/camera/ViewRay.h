#pragma once
// A ray from a camera into the world, for aiming and picking.

#include "platform/object/Math.h"

namespace sniper {

struct ViewRay {
    Vector3 origin{0, 0, 0};     ///< world position the ray starts at
    Vector3 direction{0, 0, 1};  ///< unit length, world space

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sniper
