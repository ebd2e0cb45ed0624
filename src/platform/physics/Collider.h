#pragma once
// The base of every collider: a solid or trigger volume on a game object. Enabled
// colliders on active objects register with the physics world; disabled ones take no
// part in queries or contacts. The shape follows the object's world pose and scale.
//
// A solid collider on an object with a Rigidbody, or below one, moves with that body;
// a collider with no body above it is static (moved only by its transform). Trigger
// colliders report OnTriggerEnter/Stay/Exit instead of pushing; a trigger pair needs a
// body (kinematic or dynamic) on at least one side, and a solid pair reports
// OnCollisionEnter when a dynamic body is on at least one side. A collider that is
// disabled, deactivated or destroyed leaves its pairs without an exit (re-enabled, it
// enters again).

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class PhysicsWorld;
class Rigidbody;
struct BulletObject;

class Collider : public Component {
public:
    /// Trigger volume: reports overlaps, never pushes.
    bool isTrigger = false;
    /// Centre of the shape in the object's local space, units (scaled with the object).
    Vector3 center{0, 0, 0};

    /// The body this collider moves with: the nearest Rigidbody on this object or above it
    /// that is active, or nullptr.
    Rigidbody* attachedRigidbody() const;
    /// The shape's centre in world space.
    Vector3 worldCenter() const;
    /// The shape in local space; each collider kind says what it is.
    virtual ColliderGeometry Geometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<Collider>& c);

private:
    friend class PhysicsWorld;
    // Kept by the physics world while registered.
    PhysicsWorld* world_ = nullptr;
    std::uint64_t serial_ = 0;         // registration order; orders pairs and events
    BulletObject* object_ = nullptr;   // its own object, or its body's compound
    int childIndex_ = -1;              // its child in the body's compound, or -1
    std::uint64_t poseSignature_ = 0;  // pose chain seen at the last sync (to its body, if any)
    std::uint64_t structureSignature_ = 0;  // parent chain when bound (reparenting rebinds)
    Rigidbody* owner_ = nullptr;       // the body it was bound to, if any
    // What its Bullet shape was last built from, kept here beside the fields it is
    // compared with, so that the check before each step and query reads only the
    // collider and its transforms.
    ColliderGeometry builtGeometry_;
    Vector3 builtScale_{1, 1, 1};      // lossy scale the shape was built at
    bool built_ = false;               // its shape exists (false until its body is rebuilt)
    bool builtTrigger_ = false;        // bound as a trigger (a body's child is always solid)
    std::size_t listIndex_ = 0;        // its place in the world's list of colliders
    std::uint64_t listenersRound_ = 0; // the delivery round `listeners_` was worked out in
    std::uint8_t listeners_ = 0;       // contact callbacks defined on the objects it speaks for
};

}  // namespace sniper
