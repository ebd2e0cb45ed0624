/*
 * Presents a flat ground to the physics as a box, worked out from `size` and `depth` with their
 * signs dropped on each Geometry() call.
 */
#include "platform/physics/PlaneCollider.h"

namespace sniper {

ColliderGeometry PlaneCollider::Geometry() const {
    // A box whose top face is the plane's surface.
    float d = std::max(std::abs(depth), 1e-3f);
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    // With depth 1 the box's centre lies 0.5 below `center`.
    g.center = center - Vector3(0, d * 0.5f, 0);
    g.halfExtents = Vector3(std::abs(size.x) * 0.5f, d * 0.5f, std::abs(size.y) * 0.5f);
    return g;
}

void PlaneCollider::Reflect(ClassBuilder<PlaneCollider>& c) {
    c.Base<Collider>().Field("size", &PlaneCollider::size).Field("depth", &PlaneCollider::depth);
}

}  // namespace sniper

SNIPER_COMPONENT(sniper::PlaneCollider)
