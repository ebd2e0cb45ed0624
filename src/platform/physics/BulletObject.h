#pragma once
// Private: one object in the Bullet world and the colliders it stands for. A rigid body
// is one btRigidBody whose compound shape holds its solid colliders (child i is
// colliders[i]); every other collider (static, or a trigger) is a btCollisionObject of
// its own, following its body when it has one. Bullet's user pointer of the object points
// back here. A body's collider slot reads null between a collider leaving and the rebuild.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderGeometry.h"

namespace sniper {

class Collider;
class Rigidbody;

struct BulletObject {
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when isBody
    std::unique_ptr<btCollisionShape> shape;    // the compound (bodies) or the one shape
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<Collider*> colliders;           // the one collider, or compound child i
    Rigidbody* owner = nullptr;   // the body these colliders move with, if any
    bool isBody = false;          // this is owner's simulated body
    bool trigger = false;
    bool kinematic = false;       // as built (bodies)
    float mass = 0.0f;            // as built (bodies)
    std::uint64_t poseSignature = 0;  // the body's transform chain at the last sync
    Vector3 bodyScale{1, 1, 1};       // the body's lossy scale its compound was built at
    bool aabbDirty = false;           // a compound child moved since the bounds were taken
    bool travelling = false;          // moved by MovePosition since the last step, from `travelFrom`
    btTransform travelFrom;

    Collider* ColliderAt(int childIndex) const {
        if (!isBody) return colliders.empty() ? nullptr : colliders.front();
        if (childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return nullptr;
        return colliders[static_cast<std::size_t>(childIndex)];
    }
    bool dynamic() const { return isBody && !kinematic; }
    btRigidBody* rigid() const { return isBody ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

inline BulletObject* ObjectOf(const btCollisionObject* o) {
    return o ? static_cast<BulletObject*>(o->getUserPointer()) : nullptr;
}

}  // namespace sniper
