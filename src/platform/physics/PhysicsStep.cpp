// One fixed step: each body's designer state (kinematic, mass, gravity, constraints) and
// its waiting forces go into Bullet, the world steps by exactly `dt`, then drag and
// position freezes are applied and dynamic poses are written back to the transforms.

#include <algorithm>
#include <unordered_map>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerPairAlgorithm.h"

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

// A trigger sphere against a body of one capsule goes to its own algorithm (the walking
// crowd's commonest pair); every other pair to Bullet's.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (!pair.m_algorithm && TriggerPairAlgorithm::enabled) {
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (TriggerPairAlgorithm::Handles(a, b) && dispatcher.needsCollision(a, b))
            pair.m_algorithm = TriggerPairAlgorithm::Create(dispatcher);
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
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
    if (obj.kinematic) {
        rb.pending_ = {};
        rb.preStepVelocity_ = Vector3(0);
        return;  // moved by its transform; forces do not reach it
    }
    Rigidbody::Pending pending = rb.pending_;
    rb.pending_ = {};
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
    pose.setOrigin(FirstContactOnTheWay(obj, before, pose));
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);

    rb.transform()->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    obj.poseSignature = Signatures(rb.transform()).pose;
}

// A body that moves further in one step than a collider's own half size could pass a
// trigger between two step poses; the sweep from the old pose to the new one finds it.
void PhysicsWorld::Impl::SweepCollider(Collider* c, const btCollisionShape* shape, const btTransform& from,
                                       const btTransform& to) {
    if (!Live(c) || !shape->isConvex()) return;
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    if ((to.getOrigin() - from.getOrigin()).length() <= std::min({half.x(), half.y(), half.z()})) return;

    struct Hits : btCollisionWorld::ConvexResultCallback {
        std::vector<std::pair<const btCollisionObject*, int>> found;
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            found.push_back({r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1});
            return m_closestHitFraction;  // stays 1: everything along the way
        }
    } hits;
    world.convexSweepTest(static_cast<const btConvexShape*>(shape), from, to, hits);
    for (auto [o, child] : hits.found) {
        const BulletObject* other = ObjectOf(o);
        Collider* d = other ? other->ColliderAt(child) : nullptr;
        if (!Live(d) || d == c || (other->owner && other->owner == c->owner_)) continue;
        if (!c->isTrigger && !d->isTrigger) continue;  // solid contacts are Bullet's
        const PairKey key = c->serial_ < d->serial_ ? PairKey{c->serial_, d->serial_} : PairKey{d->serial_, c->serial_};
        sweptPairs[key] = c->serial_ < d->serial_ ? std::pair{c, d} : std::pair{d, c};
    }
}

namespace {
// The smallest half size of a shape's box, in its own frame.
float SmallestHalf(const btCollisionShape* shape) {
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    return std::min({half.x(), half.y(), half.z()});
}
}  // namespace

void PhysicsWorld::Impl::Sweep(const BulletObject& obj, const btTransform& from, const btTransform& to,
                               const std::vector<BulletObject*>& riders) {
    // A body that slid without turning moves each of its colliders as far as itself: one
    // that plainly stays within its own half size needs no placing and no sweep (the
    // exact test in SweepCollider decides every case near the edge).
    const bool turned = !(from.getBasis() == to.getBasis());
    const float moved = (to.getOrigin() - from.getOrigin()).length();
    // A convex shape's box reaches at least its margin out from its centre every way, so a
    // move well inside the margin is plainly short without asking for the box.
    auto plainlyShort = [&](const btCollisionShape* shape) {
        if (turned) return false;
        if (shape->isConvex() && moved < 0.99f * shape->getMargin()) return true;
        return moved < 0.99f * SmallestHalf(shape);
    };

    const auto* compound = static_cast<const btCompoundShape*>(obj.shape.get());
    for (std::size_t i = 0; i < obj.colliders.size(); ++i) {
        const int child = static_cast<int>(i);
        if (Collider* c = obj.colliders[i]; c && child < compound->getNumChildShapes()) {
            if (plainlyShort(compound->getChildShape(child))) continue;
            const btTransform& local = compound->getChildTransform(child);
            SweepCollider(c, compound->getChildShape(child), from * local, to * local);
        }
    }
    // The triggers riding on the body, placed by the transforms that now hold its new pose.
    bool placed = false;
    btTransform bodyNowInverse;
    for (BulletObject* single : riders) {
        if (plainlyShort(single->shape.get())) continue;
        if (!placed) bodyNowInverse = BodyPose(obj.owner).inverse();
        placed = true;
        Collider* c = single->colliders.front();
        const btTransform local = bodyNowInverse * ShapePose(c);
        SweepCollider(c, single->shape.get(), from * local, to * local);
    }
}

// Bullet sweeps only single convex shapes, and a body here is a compound: a body that
// moved further than a collider's half size is swept collider by collider against
// solid colliders, and stopped where it first touches one (the next step's contact
// then stops or bounces it), so it cannot pass through a wall or the ground.
btVector3 PhysicsWorld::Impl::FirstContactOnTheWay(const BulletObject& obj, const btTransform& from,
                                                    const btTransform& to) {
    struct Closest : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld::Impl& impl;
        const Rigidbody* self;
        btVector3 along;  // unit direction of travel
        Closest(const PhysicsWorld::Impl& i, const Rigidbody* s, const btVector3& d) : impl(i), self(s), along(d) {}
        bool needsCollision(btBroadphaseProxy* p) const override {
            const BulletObject* other = ObjectOf(static_cast<const btCollisionObject*>(p->m_clientObject));
            return other && other->owner != self && !other->trigger;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const BulletObject* other = ObjectOf(r.m_hitCollisionObject);
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = other ? other->ColliderAt(child) : nullptr;
            if (!impl.Live(c) || c->isTrigger) return m_closestHitFraction;
            // Touching at the start, or sliding along a surface, is the solver's business.
            const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (r.m_hitFraction < 1e-3f || std::abs(n.dot(along)) < 0.1f * n.length()) return m_closestHitFraction;
            m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
            return m_closestHitFraction;
        }
    };
    const btVector3 travel = to.getOrigin() - from.getOrigin();
    const auto* compound = static_cast<const btCompoundShape*>(obj.shape.get());
    float fraction = 1;
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape* shape = compound->getChildShape(i);
        if (!shape->isConvex()) continue;
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        if (travel.length() <= std::min({half.x(), half.y(), half.z()})) continue;
        const btTransform& local = compound->getChildTransform(i);
        Closest closest(*this, obj.owner, travel.normalized());
        world.convexSweepTest(static_cast<const btConvexShape*>(shape), from * local, to * local, closest);
        fraction = std::min(fraction, closest.m_closestHitFraction);
    }
    return from.getOrigin() + travel * fraction;
}

// One walk over the single colliders: the triggers riding on each body, in registration
// order.
const std::unordered_map<const Rigidbody*, std::vector<BulletObject*>>& PhysicsWorld::Impl::Riders() {
    if (!ridersStale_) return riders_;
    riders_.clear();
    for (const auto& [serial, single] : singles)
        if (single->owner) riders_[single->owner].push_back(single.get());
    ridersStale_ = false;
    return riders_;
}

void PhysicsWorld::Impl::Step(float dt) {
    // Bullet takes no step (and boxes nothing) for a step of no length.
    Prepare(/*forStep=*/!btFuzzyZero(dt));
    // Kept from step to step (taken for the step's own while it runs).
    std::vector<Moving> moving;
    moving.swap(moving_);
    moving.clear();
    moving.reserve(bodyObjects.size());
    for (auto& [serial, obj] : bodyObjects) {
        btRigidBody* body = obj->rigid();
        if (!body) continue;
        ApplyBodyState(*obj->owner, *obj, dt);
        const bool travelled = obj->travelling;
        const btTransform from = travelled ? obj->travelFrom : body->getWorldTransform();
        moving.push_back({obj->owner, obj.get(), body->getWorldTransform(), from, travelled});
        obj->travelling = false;
        obj->owner->travelling_ = false;
    }
    sweptPairs.clear();
    dispatcher.setNearCallback(&NearCallback);
    world.stepSimulation(dt, 0, dt);
    static const std::vector<BulletObject*> kNone;
    for (Moving& m : moving) {
        if (!m.obj->kinematic) FinishBody(*m.rb, *m.obj, m.before, dt);
        else m.rb->preStepVelocity_ = FromBt(m.obj->rigid()->getLinearVelocity());
        // Dynamic bodies travel by the simulation; kinematic ones only when sent.
        if (m.travelled || !m.obj->kinematic) {
            const auto& riders = Riders();
            const auto it = riders.find(m.rb);
            Sweep(*m.obj, m.from, m.obj->rigid()->getWorldTransform(), it == riders.end() ? kNone : it->second);
        }
    }
    moving.swap(moving_);
}

}  // namespace sniper
