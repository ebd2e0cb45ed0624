#pragma once
// Flat ground: a finite slab whose top face lies in the object's local x-z plane through
// `center`, `size` wide along x and z, reaching `depth` units down. The slab (rather than
// an infinite plane) keeps fast bodies from tunnelling and gives the ground an extent,
// as a visible plane has.

#include "platform/physics/Collider.h"

namespace sniper {

class PlaneCollider : public Collider {
public:
    Vector2 size{10, 10};  ///< extent along local x and z, units
    float depth = 1.0f;    ///< thickness below the surface, units

    ColliderGeometry Geometry() const override;
    static void Reflect(ClassBuilder<PlaneCollider>& c);
};

}  // namespace sniper
