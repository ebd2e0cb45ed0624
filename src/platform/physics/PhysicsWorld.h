#pragma once
// The physics service: owns the simulation of the engine's colliders and rigid bodies.
// Each fixed step it brings moved objects' poses into the simulation, steps it by exactly
// one fixed step, writes dynamic bodies' poses back to their transforms, then delivers
// trigger enter/stay/exit and collision enter to every live component of the objects
// involved. Colliders and bodies register themselves when enabled.

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/RaycastHit.h"

namespace sniper {

class Collider;
class Rigidbody;

class PhysicsWorld : public Subsystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnFixedStep(float dt) override;

    // --- queries (game code uses Physics::) ---------------------------------------
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 bool includeTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, bool includeTriggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         bool includeTriggers);
    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& g) { gravity_ = g; }

    // --- registration (called by the components) -----------------------------------
    void Add(Collider* c);
    /// Removes it from the simulation; its open pairs close without callbacks.
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    /// Velocities of a registered body (read from and written to the simulation).
    Vector3 LinearVelocity(const Rigidbody* rb) const;
    Vector3 AngularVelocity(const Rigidbody* rb) const;
    void SetLinearVelocity(Rigidbody* rb, const Vector3& v);
    void SetAngularVelocity(Rigidbody* rb, const Vector3& w);

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0, -9.81f, 0};
};

/// Adds the physics service to an engine.
void InstallPhysics(Engine& engine);

}  // namespace sniper
