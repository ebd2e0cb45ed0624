// One fixed step: each body's designer state (kinematic, mass, gravity, constraints) and
// its waiting forces go into Bullet, the world steps by exactly `dt`, then drag and
// position freezes are applied and dynamic poses are written back to the transforms.

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace sniper {
namespace {

using bullet::FromBt;
using bullet::ToBt;
using C = RigidbodyConstraints;

constexpr float kMinMass = 1e-4f;

btVector3 LinearFactor(C c) {
    return btVector3(HasAll(c, C::FreezePositionX) ? 0 : 1, HasAll(c, C::FreezePositionY) ? 0 : 1,
                     HasAll(c, C::FreezePositionZ) ? 0 : 1);
}

btVector3 AngularFactor(C c) {
    return btVector3(HasAll(c, C::FreezeRotationX) ? 0 : 1, HasAll(c, C::FreezeRotationY) ? 0 : 1,
                     HasAll(c, C::FreezeRotationZ) ? 0 : 1);
}

btVector3 LocalInertia(const BulletObject& obj, float mass) {
    btVector3 inertia(0, 0, 0);
    const auto* compound = static_cast<const btCompoundShape*>(obj.shape.get());
    if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
    else inertia = btVector3(1, 1, 1) * (0.1f * mass);
    return inertia;
}

}  // namespace

void PhysicsWorld::Impl::SetKinematic(const Rigidbody& rb, BulletObject& obj, bool kinematic) {
    btRigidBody* body = obj.rigid();
    // The broadphase decides pairs when objects join it, so the body joins again.
    RemoveFromWorld(obj);
    obj.kinematic = kinematic;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        obj.mass = std::max(rb.mass, kMinMass);
        body->setMassProps(obj.mass, LocalInertia(obj, obj.mass));
        body->setInterpolationWorldTransform(body->getWorldTransform());
    }
    body->updateInertiaTensor();
    body->clearForces();
    AddToWorld(obj);
}

void PhysicsWorld::Impl::ApplyKind(const Rigidbody& rb) {
    if (BulletObject* obj = rb.object_; obj && obj->rigid() && obj->kinematic != rb.isKinematic)
        SetKinematic(rb, *obj, rb.isKinematic);
}

void PhysicsWorld::Impl::ApplyBodyState(Rigidbody& rb, BulletObject& obj, float dt) {
    btRigidBody* body = obj.rigid();
    if (rb.isKinematic != obj.kinematic) SetKinematic(rb, obj, rb.isKinematic);
    Rigidbody::Pending pending = rb.pending_;
    rb.pending_ = {};
    if (obj.kinematic) {
        rb.preStepVelocity_ = Vector3(0);
        return;  // moved by its transform; forces do not reach it
    }
    if (const float m = std::max(rb.mass, kMinMass); m != obj.mass) {
        obj.mass = m;
        body->setMassProps(m, LocalInertia(obj, m));
        body->updateInertiaTensor();
    }
    body->setGravity(rb.useGravity ? ToBt(owner.gravity()) : btVector3(0, 0, 0));
    const btVector3 lf = LinearFactor(rb.constraints), af = AngularFactor(rb.constraints);
    body->setLinearFactor(lf);
    body->setAngularFactor(af);

    // Continuous forces act over the step; instant ones change the velocity now.
    body->applyCentralForce(ToBt(pending.force + pending.acceleration * obj.mass));
    body->applyTorque(ToBt(pending.torque));
    body->applyCentralImpulse(ToBt(pending.impulse));
    body->applyTorqueImpulse(ToBt(pending.angularImpulse));
    body->setLinearVelocity((body->getLinearVelocity() + ToBt(pending.velocityChange)) * lf);
    body->setAngularVelocity(
        (body->getAngularVelocity() + ToBt(pending.angularVelocityChange + pending.angularAcceleration * dt)) * af);
    rb.preStepVelocity_ = FromBt(body->getLinearVelocity());
}

void PhysicsWorld::Impl::FinishBody(Rigidbody& rb, BulletObject& obj, const btTransform& before, float dt) {
    btRigidBody* body = obj.rigid();
    // Drag: v shrinks by 1 / (1 + drag * dt) per step.
    body->setLinearVelocity(body->getLinearVelocity() / (1.0f + std::max(rb.drag, 0.0f) * dt));
    body->setAngularVelocity(body->getAngularVelocity() / (1.0f + std::max(rb.angularDrag, 0.0f) * dt));

    // Freezes hold exactly: contacts must not creep a frozen axis.
    btTransform pose = body->getWorldTransform();
    const btVector3 lf = LinearFactor(rb.constraints);
    btVector3 p = pose.getOrigin();
    for (int axis = 0; axis < 3; ++axis)
        if (lf[axis] == 0) p[axis] = before.getOrigin()[axis];
    pose.setOrigin(p);
    if (HasAll(rb.constraints, C::FreezeRotation)) pose.setBasis(before.getBasis());
    body->setLinearVelocity(body->getLinearVelocity() * lf);
    body->setAngularVelocity(body->getAngularVelocity() * AngularFactor(rb.constraints));
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);

    rb.transform()->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    obj.poseSignature = Signatures(rb.transform()).pose;
}

void PhysicsWorld::Impl::Step(float dt) {
    Prepare();
    struct Moving {
        Rigidbody* rb;
        BulletObject* obj;
        btTransform before;
    };
    std::vector<Moving> moving;
    for (auto& [serial, obj] : bodyObjects) {
        if (!obj->rigid()) continue;
        ApplyBodyState(*obj->owner, *obj, dt);
        if (!obj->kinematic) moving.push_back({obj->owner, obj.get(), obj->rigid()->getWorldTransform()});
    }
    world.stepSimulation(dt, 0, dt);
    for (Moving& m : moving) FinishBody(*m.rb, *m.obj, m.before, dt);
    // Kinematic bodies: Bullet measured how far their transform moved them this step.
    for (auto& [serial, obj] : bodyObjects)
        if (obj->rigid() && obj->kinematic) obj->owner->preStepVelocity_ = FromBt(obj->rigid()->getLinearVelocity());
}

}  // namespace sniper
