#pragma once
// Private: the Bullet side of PhysicsWorld, in four parts:
//   PhysicsBinding.cpp   registration, which Bullet object each collider lives in, poses;
//   PhysicsStep.cpp      body state, forces, the step, writing poses back;
//   PhysicsContacts.cpp  touching pairs and the trigger and collision callbacks;
//   PhysicsQueries.cpp   ray casts and sphere overlap.
//
// Nothing here calls game code except the contact dispatch, which runs after Bullet is
// done and works on a snapshot of handles, so callbacks may disable, deactivate,
// destroy, instantiate or query freely.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/object/Ref.h"
#include "platform/physics/BulletObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Component;
class Transform;

/// A pair of colliders by registration serial, lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// Two hashes of a transform's chain of parents: `structure` changes when the chain
/// itself does (reparenting), `pose` also when any local pose along it does.
struct ChainSignatures {
    std::uint64_t structure = 0;
    std::uint64_t pose = 0;
};
/// One walk from `t` to the root; `pose` covers only the part below `stop` when given
/// (a collider's pose within its body).
ChainSignatures Signatures(const Transform* t, const Transform* stop = nullptr);

class PhysicsWorld::Impl {
public:
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // --- registration and binding (PhysicsBinding.cpp) -------------------------------
    void AddCollider(Collider* c);
    /// Takes it out of the simulation; its open pairs close without callbacks.
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    /// Forgets every component (the world is going away).
    void Detach();
    /// Brings bindings, shapes and poses up to date before a step or a query.
    /// `forStep`: the step follows at once, and Bullet then boxes every awake object
    /// itself, so only the sleeping ones are boxed here.
    void Prepare(bool forStep = false);

    // --- the step (PhysicsStep.cpp) ---------------------------------------------------
    void Step(float dt);
    /// Applies a change of `isKinematic` made since the last step, so that velocities
    /// read and set right after it act on the body it now is.
    void ApplyKind(const Rigidbody& rb);

    // --- contacts and callbacks (PhysicsContacts.cpp) --------------------------------
    void UpdateContacts();
    /// `ReceiverCallbacks(c)`, worked out once per delivery round: a round lasts while no
    /// callback has run, since only a callback can change what listens between two
    /// deliveries.
    std::uint8_t Listeners(Collider* c);
    std::uint64_t deliveryRound = 1;
    struct Touch;
    struct ContactScratch;
    void GatherTouches(std::vector<Touch>& touches);
    void SortTouches(ContactScratch& s);
    void AddSwept(std::vector<Touch>& touches);
    void CompareWithLastStep(ContactScratch& s);
    void DeliverTriggers(ContactScratch& s);
    void DeliverCollisions(ContactScratch& s);

    // --- queries (PhysicsQueries.cpp) -------------------------------------------------
    /// Every hit along the ray, unsorted; with `nearestOnly` only the nearest one (the
    /// first in that order among equally near ones).
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, bool includeTriggers, bool nearestOnly = false);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         bool includeTriggers);

    /// Decides which pairs the broadphase keeps: never within one body, triggers only
    /// with a body on a side, solid pairs only with a dynamic body on a side.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// True when a registered collider may take part in contacts and queries now.
    bool Live(const Collider* c) const;

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::uint64_t nextSerial = 1;
    std::map<std::uint64_t, Collider*> colliders;  // registered, by serial
    std::vector<Collider*> colliderList;           // the same, for the per-query walk
    std::map<std::uint64_t, Rigidbody*> bodies;    // registered, by serial
    std::map<std::uint64_t, std::unique_ptr<BulletObject>> singles;     // by collider serial
    std::map<std::uint64_t, std::unique_ptr<BulletObject>> bodyObjects; // by body serial
    std::set<std::uint64_t> pendingColliders;  // to (re)bind
    std::set<std::uint64_t> dirtyBodies;       // compound to rebuild

    struct TriggerPair {
        Ref<Collider> a, b;
    };
    std::vector<std::pair<PairKey, TriggerPair>> triggerPairs;  // touching now, by pair
    std::vector<PairKey> collisionPairs;                         // touching now, sorted
    std::size_t contactPointsSeen = 0;                           // in the last step
    /// Trigger pairs a travelling body passed through during the step just taken.
    std::map<PairKey, std::pair<Collider*, Collider*>> sweptPairs;

private:
    // binding
    void Bind();
    void Unbind(Collider* c);
    Rigidbody* FindOwner(const Collider* c) const;
    void BindSingle(Collider* c, Rigidbody* owner);
    void RebuildBody(Rigidbody* rb);
    void SyncColliders(bool forStep);
    void Place(Collider* c, Rigidbody* rb, std::uint64_t pose, bool forStep, const Vector3& scale);
    /// Places the colliders the walk found moved, in the walk's order.
    void PlaceMoved(bool forStep);
    struct MovedCollider {
        Collider* collider;
        BulletObject* object;        // the collider's
        const Transform* transform;  // the collider's
        Rigidbody* body;  // its body when it is a compound child
        std::uint64_t pose;
        Vector3 scale;
    };
    std::vector<MovedCollider> moved_;  // kept between walks for its storage
    void DropPairsOf(std::uint64_t serial);
    // poses
    void SyncBodies(bool forStep);
    void RemoveFromWorld(BulletObject& obj);
    void AddToWorld(BulletObject& obj);
    // the step
    void ApplyBodyState(Rigidbody& rb, BulletObject& obj, float dt);
    void SetKinematic(const Rigidbody& rb, BulletObject& obj, bool kinematic);
    void FinishBody(Rigidbody& rb, BulletObject& obj, const btTransform& before, float dt);
    /// `riders`: the triggers riding on the body (single colliders it owns).
    void Sweep(const BulletObject& obj, const btTransform& from, const btTransform& to,
               const std::vector<BulletObject*>& riders);
    /// The triggers riding on each body, worked out again only after a single collider
    /// was bound or unbound.
    const std::unordered_map<const Rigidbody*, std::vector<BulletObject*>>& Riders();
    std::unordered_map<const Rigidbody*, std::vector<BulletObject*>> riders_;
    /// A body in the step just taken.
    struct Moving {
        Rigidbody* rb;
        BulletObject* obj;
        btTransform before;  // where the step starts (after any placing)
        btTransform from;    // where the body's travel this step starts
        bool travelled;
    };
    std::vector<Moving> moving_;
    bool ridersStale_ = true;
    btVector3 FirstContactOnTheWay(const BulletObject& obj, const btTransform& from, const btTransform& to);
    void SweepCollider(Collider* c, const btCollisionShape* shape, const btTransform& from, const btTransform& to);
};

/// The Bullet shape of a collider's geometry at a given scale.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g, const Vector3& scale);
/// The world pose of a collider's shape centre.
btTransform ShapePose(const Collider* c);
/// The world pose of a body: its object's position and rotation.
btTransform BodyPose(const Rigidbody* rb);
/// Whether a world point lies strictly inside a convex shape placed at `pose`.
bool ShapeContains(const btCollisionShape* shape, const btTransform& pose, const btVector3& point);
/// Calls `call` on every live component of the objects a collider speaks for (its own
/// object, and its body's object when that is another one) whose class defines `which`.
void ForEachReceiver(Collider* c, ContactCallback which, void (*call)(void* context, Component*), void* context);
template <class F> void ForEachReceiver(Collider* c, ContactCallback which, F&& call) {
    using Fn = std::remove_reference_t<F>;
    ForEachReceiver(c, which, [](void* f, Component* comp) { (*static_cast<Fn*>(f))(comp); },
                    const_cast<void*>(static_cast<const void*>(&call)));
}
/// The contact callbacks (`ContactCallback` bits) that any component of those objects
/// defines, live or not.
std::uint8_t ReceiverCallbacks(const Collider* c);

}  // namespace sniper
