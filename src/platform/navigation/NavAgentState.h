#pragma once
// Private to the navigation service: an agent's walk on the mesh. It keeps the agent's
// corridor (the polygons from where it stands to the end of its path), steers
// toward the next corner of the straightened path and moves along the mesh surface, so
// it can never leave the mesh or pass through what the mesh carves out.

#include <memory>

#include "platform/navigation/NavCorridor.h"
#include "platform/navigation/NavMesh.h"
#include "platform/object/Math.h"

namespace sniper {

class NavMeshAgent;
class NavMeshData;

class NavAgentState {
public:
    NavAgentState();
    ~NavAgentState();
    NavAgentState(const NavAgentState&) = delete;
    NavAgentState& operator=(const NavAgentState&) = delete;

    bool placed = false;       ///< standing on the current mesh
    bool placedOnce = false;   ///< has stood on some mesh since it was enabled
    bool hasPath = false;
    /// The walk to `destination` is to be planned again as soon as the agent stands on a
    /// mesh (it was switched off on its way, or is not placed yet).
    bool pending = false;
    NavPathStatus status = NavPathStatus::Invalid;
    Vector3 destination{0, 0, 0};  ///< as asked, world m
    Vector3 velocity{0, 0, 0};     ///< horizontal, m/s
    float remaining = 0.0f;        ///< path length left, m
    Vector3 written{0, 0, 0};      ///< mesh position last given to the transform (before the base offset), world m

    /// Where the agent stands (on the mesh once placed), world m.
    Vector3 position() const;
    /// Stands on the mesh point nearest `at`, without a path. False (nothing changed)
    /// when no mesh is within `extents`.
    bool Place(NavMeshData& mesh, const Vector3& at, const Vector3& extents);
    /// Plans from where it stands to `destination`; false (no path) when unreachable.
    bool Plan(NavMeshData& mesh, const Vector3& extents);
    void ClearPath();
    /// Off the mesh: no path, no velocity (agent disabled or its mesh gone).
    void Unplace();
    /// Starts loading the corner list and the corridor a coming Step reads.
    void Prefetch() const;
    /// One step of `dt` seconds along the path with the agent's speed limits.
    void Step(NavMeshData& mesh, const NavMeshAgent& agent, float dt);

private:
    struct Corners;
    /// The corners ahead, found again into the agent's own list (no copy is made).
    const Corners& FindCorners(NavMeshData& mesh);
    float PathLength(const Corners& c) const;
    Vector3 DesiredVelocity(const Corners& c, const NavMeshAgent& agent, float left) const;
    void Travel(NavMeshData& mesh, const Corners& c, float distance, float dt);
    void MoveTo(NavMeshData& mesh, const Vector3& target);

    NavCorridor corridor_;
    /// The corners last found, kept while the corridor and the mesh stay as they were: a
    /// step starts from the corners the previous one ended with.
    std::unique_ptr<Corners> corners_;
    const NavMeshData* cornersMesh_ = nullptr;  ///< the mesh `corners_` were found on; nullptr: none kept
};

}  // namespace sniper
