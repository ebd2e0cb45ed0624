/*
 * Wraps one Detour mesh and answers the three steps of a path search on it. A point is first
 * snapped to a polygon, that polygon seeds a corridor search toward the goal, and the corridor is
 * then pulled into corner points. The searches share one query object and do not test it for null,
 * so `ok()` has to be checked before the first of them.
 */
#include "platform/navigation/NavMeshData.h"

#include <cmath>

namespace sniper {

namespace {
constexpr int kQueryNodes = 4096;  // search nodes; enough for any street-sized scene
constexpr int kMaxCorners = 256;
}  // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh) : mesh_(mesh) {
    // Detour passes a polygon that shares a flag with the include mask and none with the exclude
    // mask, so one whose flags are 0 is still refused.
    filter_.setIncludeFlags(0xffff);
    filter_.setExcludeFlags(0);
    dtNavMeshQuery* q = dtAllocNavMeshQuery();
    if (q && dtStatusSucceed(q->init(mesh_, kQueryNodes))) query_ = q;
    else dtFreeNavMeshQuery(q);
}

NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

int NavMeshData::polygonCount() const {
    int count = 0;
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        // An unused tile slot has no header.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

bool NavMeshData::FindNearest(const Vector3& point, const Vector3& extents, dtPolyRef& ref,
                              Vector3& nearest) const {
    ref = 0;
    // Detour's search box does not survive a NaN or an infinity.
    if (!std::isfinite(point.x + point.y + point.z) || !std::isfinite(extents.x + extents.y + extents.z)) return false;
    float found[3];
    // A search that finds no polygon still reports success and leaves `ref` at 0, so both are
    // tested.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &extents.x, &filter_, &ref, found)) || !ref) return false;
    nearest = Vector3(found[0], found[1], found[2]);
    return true;
}

NavPathStatus NavMeshData::FindPath(dtPolyRef startRef, const Vector3& start, const Vector3& goal,
                                    const Vector3& extents, std::vector<dtPolyRef>& polys, Vector3& end) const {
    polys.clear();
    dtPolyRef goalRef = 0;
    Vector3 goalOnMesh;
    if (!startRef || !FindNearest(goal, extents, goalRef, goalOnMesh)) return NavPathStatus::Invalid;
    // Detour writes into a full-size buffer, trimmed to the count afterwards. A route of 600
    // polygons keeps its first 512, so its last one is not the goal's and the result is Partial.
    polys.resize(kMaxPathPolys);
    int count = 0;
    dtStatus s = query_->findPath(startRef, goalRef, &start.x, &goalOnMesh.x, &filter_, polys.data(), &count,
                                  kMaxPathPolys);
    polys.resize(dtStatusFailed(s) ? 0 : count);
    if (polys.empty()) return NavPathStatus::Invalid;
    if (polys.back() == goalRef) {
        end = goalOnMesh;
        return NavPathStatus::Complete;
    }
    // The search stopped at the polygon nearest the goal: end at its point nearest the goal.
    float closest[3];
    query_->closestPointOnPoly(polys.back(), &goalOnMesh.x, closest, nullptr);
    end = Vector3(closest[0], closest[1], closest[2]);
    return NavPathStatus::Partial;
}

void NavMeshData::StraightPath(const Vector3& start, const Vector3& end, const std::vector<dtPolyRef>& polys,
                               std::vector<Vector3>& corners) const {
    corners.clear();
    if (polys.empty()) return;
    float points[kMaxCorners * 3];
    int count = 0;
    query_->findStraightPath(&start.x, &end.x, polys.data(), static_cast<int>(polys.size()), points, nullptr,
                             nullptr, &count, kMaxCorners);
    for (int i = 0; i < count; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
}

}  // namespace sniper
