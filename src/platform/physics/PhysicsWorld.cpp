/*
 * Forwards fixed steps, queries and registration to one Impl that holds the Bullet world. Velocity
 * access is the exception: it works directly on the Bullet body behind a Rigidbody, after
 * ApplyKind has brought that body's kinematic state up to date.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace sniper {

using bullet::FromBt;
using bullet::ToBt;

// Impl keeps a reference to this object and is built before gravity_ is initialised, so its
// constructor must not read gravity; each step reads it afresh.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() { impl_->Detach(); }

void PhysicsWorld::OnFixedStep(float dt) {
    impl_->Step(dt);
    // Must follow Step, which refills sweptPairs with the triggers that fast bodies passed
    // through; the next Step clears them.
    impl_->UpdateContacts();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           bool includeTriggers, RaycastHit* hit) {
    // With nearestOnly the list holds at most one hit, so front() is the nearest; the full list is
    // unsorted.
    auto hits = impl_->RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers, /*nearestOnly=*/true);
    if (hits.empty()) return false;
    // A null `hit` asks only whether something was struck; on a miss the caller's value stays
    // untouched.
    if (hit) *hit = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask, bool includeTriggers) {
    return impl_->RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   bool includeTriggers) {
    return impl_->OverlapSphere(center, radius, layerMask, includeTriggers);
}

void PhysicsWorld::Add(Collider* c) { impl_->AddCollider(c); }
void PhysicsWorld::Remove(Collider* c) { impl_->RemoveCollider(c); }
void PhysicsWorld::Add(Rigidbody* rb) { impl_->AddBody(rb); }
void PhysicsWorld::Remove(Rigidbody* rb) { impl_->RemoveBody(rb); }

// Kinematic bodies report no velocity; bodies not yet simulated report what was set.
Vector3 PhysicsWorld::LinearVelocity(const Rigidbody* rb) const {
    impl_->ApplyKind(*rb);
    const BulletObject* o = rb->object_;
    if (o && o->kinematic) return Vector3(0);
    return o && o->rigid() ? FromBt(o->rigid()->getLinearVelocity()) : rb->velocity_;
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody* rb) const {
    impl_->ApplyKind(*rb);
    const BulletObject* o = rb->object_;
    if (o && o->kinematic) return Vector3(0);
    return o && o->rigid() ? FromBt(o->rigid()->getAngularVelocity()) : rb->angularVelocity_;
}

void PhysicsWorld::SetLinearVelocity(Rigidbody* rb, const Vector3& v) {
    // Switching kind zeroes the velocity, so it has to happen before the write: after isKinematic
    // goes from true to false, a velocity set at once would otherwise be dropped here.
    impl_->ApplyKind(*rb);
    if (BulletObject* o = rb->object_; o && o->rigid() && !o->kinematic) o->rigid()->setLinearVelocity(ToBt(v));
}

void PhysicsWorld::SetAngularVelocity(Rigidbody* rb, const Vector3& w) {
    impl_->ApplyKind(*rb);
    // Without a Bullet body, or on a kinematic one, the call does nothing; angularVelocity_ is not
    // updated either.
    if (BulletObject* o = rb->object_; o && o->rigid() && !o->kinematic) o->rigid()->setAngularVelocity(ToBt(w));
}

void InstallPhysics(Engine& engine) { engine.AddService(std::make_unique<PhysicsWorld>()); }

}  // namespace sniper
