#pragma once
// One hit of a ray cast. Handles read null once the hit object is destroyed, so a hit
// may be kept across frames.

#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace sniper {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0, 0, 0};    ///< world position where the ray meets the surface
    Vector3 normal{0, 0, 0};   ///< unit surface normal there, world space
    float distance = 0.0f;     ///< from the ray's origin to `point`, units
    Ref<Collider> collider;    ///< the collider hit
    Ref<Transform> transform;  ///< that collider's transform
    Ref<Rigidbody> rigidbody;  ///< the body that collider belongs to, if any
};

}  // namespace sniper
