#pragma once
// An actor that walks the navigation mesh. Given a destination it plans the shortest walk
// there and, each frame (step 5, scaled time), follows it at `speed`, accelerating and
// braking with `acceleration`, until it is `stoppingDistance` from the end; it moves its
// object and turns it to face where it goes. A destination it cannot reach gives a
// partial path ending at the nearest reachable point, or no path at all; never an error.
// Disabled, on an inactive object, at time scale 0 or without a navigation service it
// does not move. Moving the object by hand relocates the agent there, path kept.
// Switched off on its way, it forgets the path but not the walk: switched on again it
// plans the way to the same destination as soon as it stands on the mesh, and until then
// its path is pending.

#include <memory>

#include "platform/navigation/NavMesh.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class NavigationService;
class NavMeshData;
class NavAgentState;

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // --- designer values -------------------------------------------------------------
    float speed = 3.5f;             ///< top walking speed, m/s (0 brakes to a halt)
    float angularSpeed = 120.0f;    ///< turning speed toward the walking direction, degrees/s
    float acceleration = 8.0f;      ///< speeding up and braking, m/s²
    float stoppingDistance = 0.0f;  ///< stops this far (along the path) short of the end, m
    bool autoBraking = true;        ///< slows down so as to stop at the end, not overshoot it
    bool isStopped = false;         ///< brakes and holds still; the path is kept for later
    bool updatePosition = true;     ///< moves the object's transform
    bool updateRotation = true;     ///< turns the object to face its velocity
    float radius = 0.5f;            ///< body radius, m (the mesh's clearance is the service's)
    float height = 2.0f;            ///< body height, m
    float baseOffset = 0.0f;        ///< the object's origin stands this high above the mesh, m

    // --- path ------------------------------------------------------------------------
    /// Plans a walk to `target` (mapped onto the mesh) at once, on the mesh as it stands.
    /// False, with no path, when the agent is not enabled on a mesh or `target` is nowhere
    /// near it; true for a complete or a partial path.
    bool SetDestination(const Vector3& target);
    /// The last destination asked for, world m.
    const Vector3& destination() const;
    /// Drops the path; the agent brakes to a halt.
    void ResetPath();
    /// Moves the agent at once to the mesh point nearest `position` (an object position,
    /// base offset included), without a path.
    /// False (nothing moved) when there is no mesh near it. A disabled agent only has its
    /// object moved (it is placed on the mesh when enabled) and returns false.
    bool Warp(const Vector3& position);

    // --- state (read each frame by game code) ----------------------------------------
    /// A destination was accepted but its path is not planned yet: the agent was switched
    /// off on its way and is back on but not yet standing on the mesh (the mesh is being
    /// rebuilt, or does not reach it yet). A new destination is planned at once. While it
    /// is pending the remaining distance means nothing: the agent has not arrived.
    bool pathPending() const;
    bool hasPath() const;
    NavPathStatus pathStatus() const;
    /// Path length from the agent to the end of its path, m; 0 without a path.
    float remainingDistance() const;
    /// Current velocity, m/s (horizontal).
    Vector3 velocity() const;
    /// Standing on the mesh (placed when enabled, or by the rebuild that brings a mesh near
    /// it).
    bool isOnNavMesh() const;
    /// Where the agent puts its object: on the mesh, raised by the base offset (the
    /// transform's position when updatePosition).
    Vector3 nextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<NavMeshAgent>& c);

private:
    friend class NavigationService;
    /// One frame's walk of `dt` scaled seconds (called by the service in step 5).
    void Advance(NavMeshData& mesh, float dt);
    /// Starts loading the agent, its walk state and its transform (for a coming Advance).
    void Prefetch() const;
    /// Starts loading what the walk state points to (once Prefetch's loads are in).
    void PrefetchWalk() const;
    /// The mesh was rebuilt: stand on the new one and plan the walk again.
    void OnMeshRebuilt(NavMeshData* mesh);
    bool Place(NavMeshData& mesh, const Vector3& at);
    void PlanPending(NavMeshData& mesh);  // plans the walk kept while it was switched off
    void FollowTransform(NavMeshData& mesh);
    void ApplyPose(float dt);
    Vector3 Feet() const;  // the object's position lowered by the base offset
    void PutTransform();   // moves the object to where the agent stands
    void Detach();

    NavigationService* service_ = nullptr;  // set while registered; cleared if the service goes first
    std::unique_ptr<NavAgentState> state_;  // the walk on the mesh (polygons, corridor, velocity)
};

}  // namespace sniper
