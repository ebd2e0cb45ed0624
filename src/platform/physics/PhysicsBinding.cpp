// Registration of colliders and bodies, which Bullet object each collider lives in, and
// bringing shapes and poses up to date from the transforms.
//
// Binding is lazy: registering, reparenting, a new or removed body above, a trigger flag
// or a shape that changed only mark a collider (or its body's compound) for rebuilding;
// `Prepare` does the work before the next step or query, so a burst of changes during
// loading or inside a callback costs one rebuild.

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

constexpr float kMinMass = 1e-4f;

bool SameScale(const Vector3& a, const Vector3& b) { return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-6f))); }

// Marks the broadphase entry of a collider with no body above it. Two such never make a
// pair (no body on either side), so the pair filter needs no more than this bit; the
// default group stays, so nothing else Bullet decides by groups changes.
constexpr int kBodilessGroup = 1 << 10;

// How many colliders ahead the walk before a step or query asks for memory.
constexpr std::size_t kFetchAhead = 8;
// A collider with the few fields of its kind (a box's size, a capsule's radius and height).
constexpr std::size_t kColliderBytes = sizeof(Collider) + 16;
// A whole Bullet object: placing it writes its poses at the front and bumps the count of
// its changes at the back, and boxing it reads its entry, shape and flags in between.
constexpr std::size_t kPoseBytes = sizeof(btCollisionObject);

// Asks for the cache lines of an object without waiting for them.
void Prefetch(const void* object, std::size_t size) {
    const auto* p = static_cast<const char*>(object);
    for (std::size_t at = 0; at < size; at += 64) __builtin_prefetch(p + at);
}

// The compound's child pose: the collider's shape pose in its body's frame.
btTransform ChildPose(const Collider* c, const btTransform& bodyPose) { return bodyPose.inverse() * ShapePose(c); }

// The world pose of a shape centred at `center` on `t`, scaled by `scale` (its lossy
// scale): the same sums as ShapePose, for a walk that already holds both.
btTransform ShapePoseOn(const Transform* t, const Vector3& center, const Vector3& scale) {
    const Quaternion q = t->rotation();
    return ToBt(t->position() + q * (center * scale), q);
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders sleep and are re-boxed only when they move (see SyncColliders).
    world.setForceUpdateAllAabbs(false);
    // Colliders moved by their transforms (walking actors) are re-boxed in the tree at
    // once, and their new pairs looked for once per step, all together, rather than at
    // every single move.
    broadphase.m_deferedcollide = true;
    world.setGravity(ToBt(owner.gravity()));
}

PhysicsWorld::Impl::~Impl() { Detach(); }

bool PhysicsWorld::Impl::Live(const Collider* c) const {
    return c && c->world_ == &owner && c->IsActiveAndEnabled();
}

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* pa, btBroadphaseProxy* pb) const {
    // Walking actors' colliders have no body and meet each other every step: turned
    // away on their broadphase entries alone, before reaching either object.
    if (pa->m_collisionFilterGroup & pb->m_collisionFilterGroup & kBodilessGroup) return false;
    const BulletObject* a = ObjectOf(static_cast<const btCollisionObject*>(pa->m_clientObject));
    const BulletObject* b = ObjectOf(static_cast<const btCollisionObject*>(pb->m_clientObject));
    if (!a || !b) return false;
    if (a->owner && a->owner == b->owner) return false;
    if (a->trigger || b->trigger) return a->owner || b->owner;
    return a->dynamic() || b->dynamic();
}

// --- registration ----------------------------------------------------------------------

void PhysicsWorld::Impl::AddCollider(Collider* c) {
    if (c->world_) return;
    c->world_ = &owner;
    c->serial_ = nextSerial++;
    c->listenersRound_ = 0;
    colliders[c->serial_] = c;
    c->listIndex_ = colliderList.size();
    colliderList.push_back(c);
    pendingColliders.insert(c->serial_);
}

void PhysicsWorld::Impl::RemoveCollider(Collider* c) {
    if (c->world_ != &owner) return;
    DropPairsOf(c->serial_);
    Unbind(c);
    colliders.erase(c->serial_);
    Collider* last = colliderList.back();
    colliderList[c->listIndex_] = last;
    last->listIndex_ = c->listIndex_;
    colliderList.pop_back();
    pendingColliders.erase(c->serial_);
    c->world_ = nullptr;
    c->serial_ = 0;
}

void PhysicsWorld::Impl::AddBody(Rigidbody* rb) {
    if (rb->world_) return;
    rb->world_ = &owner;
    rb->serial_ = nextSerial++;
    bodies[rb->serial_] = rb;
    dirtyBodies.insert(rb->serial_);
    // The colliders on it and below it may now move with it.
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>())
        if (c->world_ == &owner) pendingColliders.insert(c->serial_);
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody* rb) {
    if (rb->world_ != &owner) return;
    if (auto it = bodyObjects.find(rb->serial_); it != bodyObjects.end()) {
        BulletObject& obj = *it->second;
        if (btRigidBody* body = obj.rigid(); body && !obj.kinematic) {
            rb->velocity_ = FromBt(body->getLinearVelocity());
            rb->angularVelocity_ = FromBt(body->getAngularVelocity());
        }
        for (Collider* c : obj.colliders)
            if (c) {
                c->object_ = nullptr;
                c->childIndex_ = -1;
                c->owner_ = nullptr;
                pendingColliders.insert(c->serial_);
            }
        RemoveFromWorld(obj);
        bodyObjects.erase(it);
    }
    // Its triggers become static (or join a body further up).
    for (auto& [serial, obj] : singles)
        if (obj->owner == rb) pendingColliders.insert(serial);
    bodies.erase(rb->serial_);
    dirtyBodies.erase(rb->serial_);
    rb->world_ = nullptr;
    rb->object_ = nullptr;
    rb->serial_ = 0;
}

void PhysicsWorld::Impl::Detach() {
    for (auto& [serial, obj] : singles) RemoveFromWorld(*obj);
    for (auto& [serial, obj] : bodyObjects) RemoveFromWorld(*obj);
    for (auto& [serial, c] : colliders) {
        c->world_ = nullptr;
        c->object_ = nullptr;
        c->childIndex_ = -1;
        c->owner_ = nullptr;
    }
    for (auto& [serial, rb] : bodies) {
        rb->world_ = nullptr;
        rb->object_ = nullptr;
    }
    colliders.clear();
    colliderList.clear();
    bodies.clear();
    singles.clear();
    ridersStale_ = true;
    bodyObjects.clear();
    pendingColliders.clear();
    dirtyBodies.clear();
    triggerPairs.clear();
    collisionPairs.clear();
}

void PhysicsWorld::Impl::DropPairsOf(std::uint64_t serial) {
    std::erase_if(triggerPairs, [serial](const auto& p) { return p.first.first == serial || p.first.second == serial; });
    std::erase_if(collisionPairs, [serial](const PairKey& k) { return k.first == serial || k.second == serial; });
}

// --- binding ---------------------------------------------------------------------------

Rigidbody* PhysicsWorld::Impl::FindOwner(const Collider* c) const {
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->world_ == &owner) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::Unbind(Collider* c) {
    BulletObject* obj = c->object_;
    if (!obj) return;
    if (c->childIndex_ < 0) {
        RemoveFromWorld(*obj);
        singles.erase(c->serial_);
        ridersStale_ = true;
    } else {
        // The slot empties now; the compound is rebuilt at the next Prepare.
        auto& slots = obj->colliders;
        std::replace(slots.begin(), slots.end(), c, static_cast<Collider*>(nullptr));
        if (obj->owner) dirtyBodies.insert(obj->owner->serial_);
    }
    c->object_ = nullptr;
    c->childIndex_ = -1;
    c->owner_ = nullptr;
    c->built_ = false;
}

void PhysicsWorld::Impl::BindSingle(Collider* c, Rigidbody* rb) {
    auto obj = std::make_unique<BulletObject>();
    obj->owner = rb;
    obj->trigger = c->isTrigger;
    obj->colliders = {c};
    c->builtGeometry_ = c->Geometry();
    c->builtScale_ = c->transform()->lossyScale();
    c->built_ = true;
    c->builtTrigger_ = obj->trigger;
    obj->shape = MakeShape(c->builtGeometry_, c->builtScale_);
    obj->object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = obj->object.get();
    o->setCollisionShape(obj->shape.get());
    o->setWorldTransform(ShapePose(c));
    o->setUserPointer(obj.get());
    int flags = obj->trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (rb) {
        // A trigger riding on a body: moved by us after every step, always awake.
        o->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        o->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Static: asleep, so the broadphase re-boxes it only when it moves.
        o->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        o->forceActivationState(ISLAND_SLEEPING);
    }
    c->object_ = obj.get();
    c->childIndex_ = -1;
    c->owner_ = rb;
    c->poseSignature_ = Signatures(c->transform()).pose;
    AddToWorld(*obj);
    singles[c->serial_] = std::move(obj);
    ridersStale_ = true;
}

void PhysicsWorld::Impl::RebuildBody(Rigidbody* rb) {
    auto& slot = bodyObjects[rb->serial_];
    if (!slot) {
        slot = std::make_unique<BulletObject>();
        slot->isBody = true;
        slot->owner = rb;
    }
    BulletObject& obj = *slot;
    Vector3 v = rb->velocity_, w = rb->angularVelocity_;
    if (btRigidBody* old = obj.rigid()) {
        if (!obj.kinematic) {
            v = FromBt(old->getLinearVelocity());
            w = FromBt(old->getAngularVelocity());
        }
        RemoveFromWorld(obj);
    }

    std::erase(obj.colliders, nullptr);
    std::sort(obj.colliders.begin(), obj.colliders.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    const btTransform pose = BodyPose(rb);
    auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/true,
                                                      static_cast<int>(obj.colliders.size()));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    for (std::size_t i = 0; i < obj.colliders.size(); ++i) {
        Collider* c = obj.colliders[i];
        c->builtGeometry_ = c->Geometry();
        c->builtScale_ = c->transform()->lossyScale();
        c->built_ = true;
        c->builtTrigger_ = false;
        shapes.push_back(MakeShape(c->builtGeometry_, c->builtScale_));
        compound->addChildShape(ChildPose(c, pose), shapes.back().get());
        c->object_ = &obj;
        c->childIndex_ = static_cast<int>(i);
        c->owner_ = rb;
        c->poseSignature_ = Signatures(c->transform(), rb->transform()).pose;
    }

    obj.kinematic = rb->isKinematic;
    obj.mass = std::max(rb->mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (!obj.kinematic) {
        if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(obj.mass, inertia);
        else inertia = btVector3(1, 1, 1) * (0.1f * obj.mass);  // a half-unit ball
    }
    btRigidBody::btRigidBodyConstructionInfo info(obj.kinematic ? 0.0f : obj.mass, nullptr, compound.get(), inertia);
    info.m_startWorldTransform = pose;
    auto body = std::make_unique<btRigidBody>(info);
    body->setDamping(0, 0);  // drag is applied by our own law after each step
    body->forceActivationState(DISABLE_DEACTIVATION);
    if (obj.kinematic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    else {
        body->setLinearVelocity(ToBt(v));
        body->setAngularVelocity(ToBt(w));
    }
    body->setUserPointer(&obj);

    obj.object = std::move(body);
    obj.shape = std::move(compound);
    obj.childShapes = std::move(shapes);
    obj.poseSignature = Signatures(rb->transform()).pose;
    obj.bodyScale = rb->transform()->lossyScale();
    rb->object_ = &obj;
    AddToWorld(obj);
}

void PhysicsWorld::Impl::Bind() {
    while (!pendingColliders.empty()) {
        std::set<std::uint64_t> pending;
        pending.swap(pendingColliders);
        for (std::uint64_t serial : pending) {
            auto it = colliders.find(serial);
            if (it == colliders.end()) continue;
            Collider* c = it->second;
            Unbind(c);
            Rigidbody* rb = FindOwner(c);
            c->structureSignature_ = Signatures(c->transform()).structure;
            if (rb && !c->isTrigger) {
                auto& slot = bodyObjects[rb->serial_];
                if (!slot) {
                    slot = std::make_unique<BulletObject>();
                    slot->isBody = true;
                    slot->owner = rb;
                }
                slot->colliders.push_back(c);
                c->object_ = slot.get();
                c->childIndex_ = static_cast<int>(slot->colliders.size()) - 1;  // until the rebuild
                c->owner_ = rb;
                c->built_ = false;
                c->builtTrigger_ = false;
                dirtyBodies.insert(rb->serial_);
            } else {
                BindSingle(c, rb);
            }
        }
    }
    std::set<std::uint64_t> dirty;
    dirty.swap(dirtyBodies);
    for (std::uint64_t serial : dirty)
        if (auto it = bodies.find(serial); it != bodies.end()) RebuildBody(it->second);
}

// One walk up each collider's transforms finds what changed since it was bound: its
// place in the hierarchy or its kind (rebind), its shape or scale (rebuild), or only
// its pose. An unmoved collider costs a look at itself and its transforms: what it was
// built from is kept on it. The moved ones are then brought into Bullet in a second
// walk, in the same order (the order the broadphase is told of moves shapes its tree,
// and so the order of a ray's hits).
void PhysicsWorld::Impl::SyncColliders(bool forStep) {
    // The colliders lie all over memory and the walk goes from one to its transform to
    // the next: ask for the ones a few places ahead before they are needed, so that their
    // loads overlap instead of following one another.
    moved_.clear();
    const std::size_t count = colliderList.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k + kFetchAhead < count) Prefetch(colliderList[k + kFetchAhead], kColliderBytes);
        if (k + kFetchAhead / 2 < count) Prefetch(colliderList[k + kFetchAhead / 2]->transform(), sizeof(Transform));
        if (k + 2 < count)
            if (const Transform* up = colliderList[k + 2]->transform()->parent()) Prefetch(up, sizeof(Transform));
        Collider* c = colliderList[k];
        if (!c->object_) {
            pendingColliders.insert(c->serial_);
            continue;
        }
        const bool single = c->childIndex_ < 0;
        Rigidbody* rb = single ? nullptr : c->owner_;
        const Transform* t = c->transform();
        const ChainSignatures sig = Signatures(t, rb ? rb->transform() : nullptr);
        // A compound child is always solid; a single is what its flag was when bound.
        if (sig.structure != c->structureSignature_ || c->isTrigger != c->builtTrigger_) {
            pendingColliders.insert(c->serial_);
            continue;
        }
        if (!c->built_ || (rb && !dirtyBodies.empty() && dirtyBodies.count(rb->serial_))) continue;  // rebuilt anyway
        const bool moved = sig.pose != c->poseSignature_;
        if (!(c->Geometry() == c->builtGeometry_)) {
            if (single) pendingColliders.insert(c->serial_);
            else dirtyBodies.insert(rb->serial_);
            continue;
        }
        if (!moved) continue;
        // Scale lives in the transforms: look at it only when the pose chain moved.
        const Vector3 scale = t->lossyScale();
        if (!SameScale(scale, c->builtScale_)) {
            if (single) pendingColliders.insert(c->serial_);
            else dirtyBodies.insert(rb->serial_);
            continue;
        }
        moved_.push_back({c, c->object_, t, rb, sig.pose, scale});
    }
    PlaceMoved(forStep);
}

// Each moved collider, its transform and its Bullet object, then the collision object,
// then its broadphase entry and shape, then the entry's leaf, are asked for in stages
// ahead of the one being placed, each stage reading only what the one before brought in
// (the walk's own reads of the colliders are long out of the cache by then).
void PhysicsWorld::Impl::PlaceMoved(bool forStep) {
    const std::size_t count = moved_.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k + kFetchAhead < count) {
            const MovedCollider& far = moved_[k + kFetchAhead];
            Prefetch(far.object, sizeof(BulletObject));
            Prefetch(far.collider, kColliderBytes);
            Prefetch(far.transform, sizeof(Transform));
        }
        if (k + kFetchAhead / 2 < count) Prefetch(moved_[k + kFetchAhead / 2].object->object.get(), kPoseBytes);
        if (k + 2 < count) {
            const btCollisionObject* o = moved_[k + 2].object->object.get();
            if (const btBroadphaseProxy* proxy = o->getBroadphaseHandle()) Prefetch(proxy, sizeof(btDbvtProxy));
            Prefetch(o->getCollisionShape(), 64);
        }
        if (k + 1 < count)
            if (const btBroadphaseProxy* proxy = moved_[k + 1].object->object->getBroadphaseHandle())
                Prefetch(static_cast<const btDbvtProxy*>(proxy)->leaf, 64);
        const MovedCollider& m = moved_[k];
        Place(m.collider, m.body, m.pose, forStep, m.scale);
    }
}

// Brings a moved collider's pose into Bullet: a single's own object, or its child in
// its body's compound. Its shape is as built, so the centre it was built with is its
// centre now; `scale` is its transform's lossy scale.
void PhysicsWorld::Impl::Place(Collider* c, Rigidbody* rb, std::uint64_t pose, bool forStep, const Vector3& scale) {
    BulletObject* obj = c->object_;
    c->poseSignature_ = pose;
    const btTransform shapePose = ShapePoseOn(c->transform(), c->builtGeometry_.center, scale);
    if (!rb) {
        btCollisionObject* o = obj->object.get();
        o->setWorldTransform(shapePose);
        o->setInterpolationWorldTransform(shapePose);
        if (!forStep || !o->isActive()) world.updateSingleAabb(o);
    } else {
        auto* compound = static_cast<btCompoundShape*>(obj->shape.get());
        compound->updateChildTransform(c->childIndex_, BodyPose(rb).inverse() * shapePose, true);
        obj->aabbDirty = true;
    }
}

void PhysicsWorld::Impl::Prepare(bool forStep) {
    SyncColliders(forStep);
    Bind();
    SyncBodies(forStep);
}

// --- poses -----------------------------------------------------------------------------

void PhysicsWorld::Impl::SyncBodies(bool forStep) {
    std::vector<Rigidbody*> rescaled;
    for (auto& [serial, objPtr] : bodyObjects) {
        BulletObject& obj = *objPtr;
        btRigidBody* body = obj.rigid();
        if (!body) continue;
        Rigidbody* rb = obj.owner;
        if (const std::uint64_t pose = Signatures(rb->transform()).pose; pose != obj.poseSignature) {
            // Moved by game code (transform, MovePosition, an agent, a parent).
            const btTransform p = BodyPose(rb);
            if (rb->travelling_ && !obj.travelling) {
                obj.travelling = true;
                obj.travelFrom = body->getWorldTransform();
            }
            body->setWorldTransform(p);
            // A kinematic body sent by MovePosition keeps its previous step pose, so the
            // step sees it move (and pushes what it meets); anything else is placed.
            if (!obj.kinematic || !rb->travelling_) body->setInterpolationWorldTransform(p);
            obj.poseSignature = pose;
            obj.aabbDirty = true;
            if (!SameScale(rb->transform()->lossyScale(), obj.bodyScale)) rescaled.push_back(rb);
        }
        if (obj.aabbDirty && (!forStep || !body->isActive())) world.updateSingleAabb(body);
        obj.aabbDirty = false;
    }
    for (Rigidbody* rb : rescaled) RebuildBody(rb);
}

void PhysicsWorld::Impl::RemoveFromWorld(BulletObject& obj) {
    btCollisionObject* o = obj.object.get();
    if (!o || !o->getBroadphaseHandle()) return;
    if (btRigidBody* body = obj.rigid()) world.removeRigidBody(body);
    else world.removeCollisionObject(o);
    // Once the last object has left (a scene unloaded), the broadphase starts its trees
    // afresh, so a scene's queries answer the same whatever was played before it.
    if (world.getNumCollisionObjects() == 0) broadphase.resetPool(&dispatcher);
}

void PhysicsWorld::Impl::AddToWorld(BulletObject& obj) {
    btCollisionObject* o = obj.object.get();
    if (!o || o->getBroadphaseHandle()) return;
    if (btRigidBody* body = obj.rigid()) {
        world.addRigidBody(body);
        // The world hands every new body its own gravity; ours is set per step.
        if (obj.kinematic) body->setGravity(btVector3(0, 0, 0));
    } else {
        const int bodiless = obj.owner ? 0 : kBodilessGroup;
        world.addCollisionObject(o, btBroadphaseProxy::DefaultFilter | bodiless, btBroadphaseProxy::AllFilter);
    }
}

}  // namespace sniper
