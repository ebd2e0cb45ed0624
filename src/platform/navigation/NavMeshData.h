#pragma once
// Private to the navigation service: one built navigation mesh (Detour) and the query
// object every search on it goes through. Agents keep polygon references into it, so a
// rebuild replaces it whole and re-places every agent.

#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/NavMesh.h"
#include "platform/object/Math.h"

namespace sniper {

class NavMeshData {
public:
    /// Takes ownership of `mesh`; false from `ok()` when the query cannot be set up.
    explicit NavMeshData(dtNavMesh* mesh);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool ok() const { return query_ != nullptr; }
    dtNavMeshQuery* query() { return query_; }
    const dtQueryFilter* filter() const { return &filter_; }
    int polygonCount() const;

    /// The polygon nearest `point` within the half box `extents`, and the nearest point on
    /// it; false when there is none.
    bool FindNearest(const Vector3& point, const Vector3& extents, dtPolyRef& ref, Vector3& nearest) const;
    /// The polygons from `startRef` (holding `start`) toward `goal`, and where the walk ends:
    /// the goal on the mesh, or the reachable point nearest it (Partial).
    NavPathStatus FindPath(dtPolyRef startRef, const Vector3& start, const Vector3& goal, const Vector3& extents,
                           std::vector<dtPolyRef>& polys, Vector3& end) const;
    /// The corners of the straightened walk along `polys` from `start` to `end`.
    void StraightPath(const Vector3& start, const Vector3& end, const std::vector<dtPolyRef>& polys,
                      std::vector<Vector3>& corners) const;

    /// Longest corridor an agent or a query keeps, in polygons.
    static constexpr int kMaxPathPolys = 512;

private:
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
};

}  // namespace sniper
