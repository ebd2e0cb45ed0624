#pragma once
// A sphere collider of `radius` around `center`; the object's largest scale axis scales it.

#include "platform/physics/Collider.h"

namespace sniper {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< units

    ColliderGeometry Geometry() const override;
    static void Reflect(ClassBuilder<SphereCollider>& c);
};

}  // namespace sniper
