#pragma once
// Queries on the current engine's navigation mesh. Each query first brings the mesh up to
// date (one rebuild for however many changes came before it). With no navigation service
// or no walkable geometry every query fails cleanly.

#include <vector>

#include "platform/object/Math.h"

namespace sniper {

/// How far a path gets: all the way, to the reachable point nearest the goal, or nowhere.
enum class NavPathStatus { Complete, Partial, Invalid };

class NavMesh {
public:
    /// The point of the mesh nearest `point` within `maxDistance` metres, in `out`.
    /// False (and `out` untouched) when there is none.
    static bool SamplePosition(const Vector3& point, float maxDistance, Vector3& out);
    /// The corners of the shortest walk from `from` to `to` (both ends included). A goal
    /// that cannot be reached gives a partial path ending at the nearest reachable point.
    /// False, with `corners` empty, when either end is off the mesh.
    static bool CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners,
                              NavPathStatus* status = nullptr);
};

}  // namespace sniper
