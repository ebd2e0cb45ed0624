#pragma once
// A rigid body: puts its object (and the solid colliders on it and below it) under the
// physics step. Dynamic bodies are moved by the simulation, which writes their pose back
// to the transform after each step; kinematic bodies are moved by their transform (or
// MovePosition) and push dynamic bodies and set off triggers. Forces added between steps
// act at the next step. Angular values are in radians.

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class PhysicsWorld;
struct BulletObject;

class Rigidbody : public Component {
public:
    float mass = 1.0f;            ///< kg (dynamic bodies; at least 1e-4)
    float drag = 0.0f;            ///< linear damping, 1/s: v shrinks by 1/(1 + drag·dt) per step
    float angularDrag = 0.05f;    ///< angular damping, 1/s, same law
    bool useGravity = true;
    bool isKinematic = false;     ///< moved by its transform, not by forces
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    /// Linear velocity, world units/s (zero for kinematic bodies).
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    /// Angular velocity, world axes, rad/s.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A force given in the body's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A torque given in the body's own axes.
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    /// Moves the body (its object) through the world to a position / rotation. Queries see
    /// it there at once; in the next step a kinematic body travels there, pushing what it
    /// meets, and a body that travels further than its own size still sets off every
    /// trigger it passed through. Setting the transform instead places the body there:
    /// no push, nothing set off on the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    Vector3 position() const;
    Quaternion rotation() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<Rigidbody>& c);

private:
    friend class PhysicsWorld;
    void AddLinear(const Vector3& v, ForceMode mode);
    void AddAngular(const Vector3& v, ForceMode mode);

    // Forces waiting for the next step, by kind (world axes).
    struct Pending {
        Vector3 force{0}, acceleration{0}, impulse{0}, velocityChange{0};
        Vector3 torque{0}, angularAcceleration{0}, angularImpulse{0}, angularVelocityChange{0};
    };
    Pending pending_;
    Vector3 velocity_{0, 0, 0};         // kept while no simulated body exists
    Vector3 angularVelocity_{0, 0, 0};
    Vector3 preStepVelocity_{0, 0, 0};  // velocity before the last step (contact reports)
    bool travelling_ = false;           // moved by MovePosition / MoveRotation since the last step

    // Kept by the physics world while registered.
    PhysicsWorld* world_ = nullptr;
    std::uint64_t serial_ = 0;
    BulletObject* object_ = nullptr;
};

}  // namespace sniper
