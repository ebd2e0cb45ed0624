#pragma once
// Private: the Bullet side of PhysicsWorld.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/object/Ref.h"
#include "platform/physics/BulletObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

namespace sniper {

class Component;
class Transform;

/// A pair of colliders by registration serial, lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

class PhysicsWorld::Impl {
public:
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // --- registration and binding (PhysicsWorldBinding.cpp) -------------------------
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c, bool notify);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void Detach();  // forgets every component (the world is going away)
    /// Brings bindings and poses up to date before a step or query.
    void Prepare();

    // --- the step (PhysicsWorldStep.cpp) --------------------------------------------
    void Step(float dt);

    // --- contacts and callbacks (PhysicsWorldContacts.cpp) --------------------------
    void UpdateContacts();
    void ExitPairsOf(Collider* c, bool notify);

    // --- queries (PhysicsWorldQueries.cpp) ------------------------------------------
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 bool includeTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, bool includeTriggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         bool includeTriggers);

    /// Decides which pairs the broadphase keeps: never within one body, triggers only
    /// with a body on a side, solid pairs only with a dynamic body on a side.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    std::uint64_t nextSerial = 1;
    std::map<std::uint64_t, Collider*> colliders;  // registered, by serial
    std::map<std::uint64_t, Rigidbody*> bodies;
    std::map<std::uint64_t, std::unique_ptr<BulletObject>> singles;     // by collider serial
    std::map<std::uint64_t, std::unique_ptr<BulletObject>> bodyObjects; // by body serial
    std::set<std::uint64_t> pendingColliders;  // to (re)bind
    std::set<std::uint64_t> dirtyBodies;       // compound or kind to rebuild

    struct TriggerPair {
        Ref<Collider> a, b;
    };
    std::map<PairKey, TriggerPair> triggerPairs;   // touching now
    std::set<PairKey> collisionPairs;              // touching now

private:
    // binding
    void Bind();
    void Unbind(Collider* c);
    Rigidbody* FindOwner(const Collider* c) const;
    void BindSingle(Collider* c, Rigidbody* owner);
    void RebuildBody(Rigidbody* rb, BulletObject& obj);
    void BuildCompound(BulletObject& obj, const btTransform& bodyPose);
    void MarkSubtreePending(Rigidbody* rb);
    void CheckShapes();
    // poses
    void SyncPoses();
    bool SyncSingle(BulletObject& obj);
    void SyncBody(BulletObject& obj);
    void RemoveFromWorld(BulletObject& obj);
    void AddToWorld(BulletObject& obj);
    // the step
    void ApplyBodyState(Rigidbody* rb, BulletObject& obj, float dt);
    void WriteBack(Rigidbody* rb, BulletObject& obj, const btTransform& before);
};

/// A hash of a transform and its parents with their versions: it changes whenever the
/// world pose of `t` may have changed.
std::uint64_t ChainSignature(const Transform* t);
/// The Bullet shape of a collider's geometry at a given scale.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g, const Vector3& scale);
/// The world pose of a collider's shape centre.
btTransform ShapePose(const Collider* c);
/// Calls `call` on every live component of the objects a collider speaks for: its own
/// object, and its body's object when that is another one.
void ForEachReceiver(Collider* c, const std::function<void(Component*)>& call);

}  // namespace sniper
