/*
 * Presents a sphere at `center` to the physics, dropping the radius's sign so that -0.5 gives the
 * same sphere as 0.5.
 */
#include "platform/physics/SphereCollider.h"

namespace sniper {

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center;
    g.radius = std::abs(radius);
    return g;
}

void SphereCollider::Reflect(ClassBuilder<SphereCollider>& c) {
    c.Base<Collider>().Field("radius", &SphereCollider::radius);
}

}  // namespace sniper

SNIPER_COMPONENT(sniper::SphereCollider)
