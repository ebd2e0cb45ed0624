/*
 * Turns the collider's fields into a local-space capsule description, taking sizes as magnitudes
 * so that a negative radius or height still gives a usable shape.
 */
#include "platform/physics/CapsuleCollider.h"

namespace sniper {

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center;
    g.radius = std::abs(radius);
    g.height = std::abs(height);
    // An axis outside 0 to 2 falls back to y.
    g.axis = direction >= 0 && direction <= 2 ? direction : 1;
    return g;
}

void CapsuleCollider::Reflect(ClassBuilder<CapsuleCollider>& c) {
    c.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace sniper

SNIPER_COMPONENT(sniper::CapsuleCollider)
