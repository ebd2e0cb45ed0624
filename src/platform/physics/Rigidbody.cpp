/*
 * Carries a body's settings and passes its motion between game code and the PhysicsWorld it is
 * registered with. While `world_` is set, velocities are read from the world; without one, the
 * body's own copies answer. Added forces are summed by kind in `pending_` and do not touch the
 * velocity here. OnEnable registers the body and OnDisable takes it out again.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace sniper {

Vector3 Rigidbody::velocity() const { return world_ ? world_->LinearVelocity(this) : velocity_; }
Vector3 Rigidbody::angularVelocity() const { return world_ ? world_->AngularVelocity(this) : angularVelocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
    // Stored with or without a world, so a velocity set before registration is what velocity()
    // returns until then.
    velocity_ = v;
    if (world_) world_->SetLinearVelocity(this, v);
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (world_) world_->SetAngularVelocity(this, w);
}

void Rigidbody::AddLinear(const Vector3& v, ForceMode mode) {
    // Each mode has its own sum: Force calls of (1,0,0) and (2,0,0) leave `force` at (3,0,0) and
    // `impulse` as it was.
    switch (mode) {
        case ForceMode::Force: pending_.force += v; break;
        case ForceMode::Acceleration: pending_.acceleration += v; break;
        case ForceMode::Impulse: pending_.impulse += v; break;
        case ForceMode::VelocityChange: pending_.velocityChange += v; break;
    }
}

void Rigidbody::AddAngular(const Vector3& v, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pending_.torque += v; break;
        case ForceMode::Acceleration: pending_.angularAcceleration += v; break;
        case ForceMode::Impulse: pending_.angularImpulse += v; break;
        case ForceMode::VelocityChange: pending_.angularVelocityChange += v; break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { AddLinear(force, mode); }
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { AddAngular(torque, mode); }
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turned into world axes with the rotation at the time of the call, so turning the body
    // afterwards does not turn a force already added.
    AddLinear(transform()->rotation() * force, mode);
}
void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddAngular(transform()->rotation() * torque, mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
    // The flag is what sets this move apart from a plain SetPosition on the transform.
    travelling_ = true;
    transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    travelling_ = true;
    transform()->SetRotation(q);
}
Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::OnEnable() {
    if (Engine* e = Engine::Current())
        if (auto* physics = e->GetService<PhysicsWorld>()) physics->Add(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(this);
}

void Rigidbody::Reflect(ClassBuilder<Rigidbody>& c) {
    c.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints);
}

}  // namespace sniper

SNIPER_COMPONENT(sniper::Rigidbody)
