#pragma once
// The shape of one collider in its object's local space, before the object's scale:
// what a collider hands to the physics world to build its collision shape.

#include <cstdint>

#include "platform/object/Math.h"

namespace sniper {

struct ColliderGeometry {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};       ///< local offset of the shape's centre
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  ///< box: half edge lengths
    float radius = 0.5f;           ///< sphere and capsule
    float height = 2.0f;           ///< capsule: end to end, caps included
    int axis = 1;                  ///< capsule: 0 x, 1 y, 2 z

    bool operator==(const ColliderGeometry&) const = default;
};

}  // namespace sniper
