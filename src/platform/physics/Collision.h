#pragma once
// What OnCollisionEnter receives: the other side of a new contact. The pointers are
// valid during the callback only; keep a Ref to hold on to them.

#include <vector>

#include "platform/object/Math.h"
#include "platform/physics/ContactPoint.h"

namespace sniper {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;      ///< the other collider
    GameObject* gameObject = nullptr;  ///< the other collider's object
    Transform* transform = nullptr;    ///< the other collider's transform
    Rigidbody* rigidbody = nullptr;    ///< the body the other collider belongs to, if any
    std::vector<ContactPoint> contacts;  ///< where they touch, as seen from this side
    /// Velocity of the other body relative to this one just before the contact, units/s.
    Vector3 relativeVelocity{0, 0, 0};
};

}  // namespace sniper
