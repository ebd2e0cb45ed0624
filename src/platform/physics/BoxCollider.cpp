/*
 * Describes the box as a centre and half extents, and registers its size for reflection.
 */
#include "platform/physics/BoxCollider.h"

namespace sniper {

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center;
    // A size of (2, -4, 1) gives (1, 2, 0.5), never a negative extent.
    g.halfExtents = glm::abs(size) * 0.5f;
    return g;
}

void BoxCollider::Reflect(ClassBuilder<BoxCollider>& c) {
    c.Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace sniper

SNIPER_COMPONENT(sniper::BoxCollider)
