#pragma once
// A capsule collider: a cylinder with hemispherical caps along a local axis, `height`
// end to end (caps included), around `center`.

#include "platform/physics/Collider.h"

namespace sniper {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;  ///< units
    float height = 2.0f;  ///< end to end, units; below 2 × radius it is a sphere
    int direction = 1;    ///< the long axis: 0 x, 1 y, 2 z

    ColliderGeometry Geometry() const override;
    static void Reflect(ClassBuilder<CapsuleCollider>& c);
};

}  // namespace sniper
