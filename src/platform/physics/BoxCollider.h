#pragma once
// A box collider: `size` edge lengths around `center`, in the object's local space.

#include "platform/physics/Collider.h"

namespace sniper {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};  ///< edge lengths along local x, y, z, units

    ColliderGeometry Geometry() const override;
    static void Reflect(ClassBuilder<BoxCollider>& c);
};

}  // namespace sniper
