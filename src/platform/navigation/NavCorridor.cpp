/*
 * Keeps the polygon path ahead of an agent, shortens or extends its start as the agent moves, and
 * turns it into corners with a funnel pass. MovePosition first tries the kept outline of the first
 * polygon and otherwise searches the surface; FindCorners first tries the kept portals and
 * otherwise calls Detour. Both rest on path_, count_ and target_, so a change to these must be
 * followed by PathChanged, which makes the portals and kept corners be worked out again. The
 * outline is checked separately, by mesh and polygon reference.
 */
#include "platform/navigation/NavCorridor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourPathCorridor.h>

namespace sniper {

namespace {
constexpr int kMaxVisited = 16;        // polygons a surface move may cross, as Detour's corridor
constexpr float kMinCornerDist = 0.01f;  // corners nearer than this to the agent are passed, m

// Detour's test for two points at the same place (closer than 1/16384 m), without its
// function-local constant's guard.
constexpr float kSamePointSqr = (1.0f / 16384.0f) * (1.0f / 16384.0f);
bool SamePoint(const float* a, const float* b) { return dtVdistSqr(a, b) < kSamePointSqr; }

// Stricter than ==: 0 and -0 differ here, so kept corners are reused only for an identical
// starting point.
bool SameBits(const float* a, const float* b) { return std::memcmp(a, b, sizeof(float) * 3) == 0; }
bool NegativeZero(float v) { return v == 0.0f && std::signbit(v); }

// The portal between two neighbouring ground polygons, clamped to the shared stretch of a
// tile border; false when `to` is not a neighbour of `from` or either is an off-mesh link.
bool PortalPoints(const dtNavMesh& nav, dtPolyRef from, dtPolyRef to, float* left, float* right) {
    const dtMeshTile* fromTile = nullptr;
    const dtPoly* fromPoly = nullptr;
    const dtMeshTile* toTile = nullptr;
    const dtPoly* toPoly = nullptr;
    if (dtStatusFailed(nav.getTileAndPolyByRef(from, &fromTile, &fromPoly)) ||
        dtStatusFailed(nav.getTileAndPolyByRef(to, &toTile, &toPoly)))
        return false;
    if (fromPoly->getType() != DT_POLYTYPE_GROUND || toPoly->getType() != DT_POLYTYPE_GROUND) return false;
    const dtLink* link = nullptr;
    for (unsigned int i = fromPoly->firstLink; i != DT_NULL_LINK; i = fromTile->links[i].next)
        if (fromTile->links[i].ref == to) {
            link = &fromTile->links[i];
            break;
        }
    if (!link) return false;
    const float* v0 = &fromTile->verts[fromPoly->verts[link->edge] * 3];
    // The modulo closes the outline: edge 3 of a four-sided polygon runs from vertex 3 to vertex
    // 0.
    const float* v1 = &fromTile->verts[fromPoly->verts[(link->edge + 1) % static_cast<int>(fromPoly->vertCount)] * 3];
    dtVcopy(left, v0);
    dtVcopy(right, v1);
    // A side of 0xff marks a link inside the tile, which shares the whole edge. Across a border,
    // bmin and bmax are 255ths of the edge: 51 and 204 keep the stretch from 0.2 to 0.8.
    if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
        const float s = 1.0f / 255.0f;
        dtVlerp(left, v0, v1, link->bmin * s);
        dtVlerp(right, v0, v1, link->bmax * s);
    }
    return true;
}
}  // namespace

struct NavCorridor::Out {
    float* verts;
    unsigned char* flags;
    dtPolyRef* refs;
    int count;
    int max;
};

// At least one slot, because Reset writes path_[0] whatever the capacity asked for.
NavCorridor::NavCorridor(int maxPath) : path_(static_cast<std::size_t>(std::max(1, maxPath)), 0) {}

void NavCorridor::Reset(dtPolyRef ref, const float* pos) {
    dtVcopy(pos_, pos);
    dtVcopy(target_, pos);
    path_[0] = ref;
    count_ = 1;
    posInside_ = false;
    firstMesh_ = nullptr;  // a rebuilt mesh may reuse the old one's memory and polygon ids
    PathChanged();
}

void NavCorridor::SetCorridor(const float* target, const dtPolyRef* path, int count) {
    dtVcopy(target_, target);
    // A path longer than the capacity loses its far end while target_ stays as given; end_ is then
    // the target's nearest point on the last polygon that fitted.
    count_ = std::clamp(count, 0, static_cast<int>(path_.size()));
    std::copy(path, path + count_, path_.begin());
    PathChanged();
}

void NavCorridor::Prefetch() const {
    __builtin_prefetch(path_.data());
    __builtin_prefetch(portals_.data());
    // Two portals take 48 bytes, so the third one reaches into the next 64-byte stretch. A
    // prefetch does not fault, so the empty vectors need no test.
    if (portals_.size() > 2) __builtin_prefetch(portals_.data() + 2);
    __builtin_prefetch(tailVerts_.data());
    __builtin_prefetch(tailFlags_.data());
    __builtin_prefetch(tailRefs_.data());
}

void NavCorridor::PathChanged() {
    portalsMesh_ = nullptr;
    tailKept_ = false;
    posInside_ = false;
    // True for A B C, false for A B A, where a merge at the start could cut out the loop.
    firstOnce_ = count_ > 0 && std::find(path_.begin() + 1, path_.begin() + count_, path_[0]) == path_.begin() + count_;
}

// --- moving ----------------------------------------------------------------------------

bool NavCorridor::KeepFirst(const dtNavMesh& nav) {
    if (!count_ || !path_[0]) return false;
    // A failed lookup is remembered too: firstCount_ stays 0 and the answer is false until the
    // mesh or the first polygon changes.
    if (firstMesh_ == &nav && firstRef_ == path_[0]) return firstCount_ > 0;
    firstMesh_ = &nav;
    firstRef_ = path_[0];
    firstCount_ = 0;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(nav.getTileAndPolyByRef(firstRef_, &tile, &poly)) || poly->getType() != DT_POLYTYPE_GROUND)
        return false;
    firstCount_ = poly->vertCount;
    for (int i = 0; i < firstCount_; ++i) dtVcopy(&firstVerts_[i * 3], &tile->verts[poly->verts[i] * 3]);
    firstHeight_ = firstVerts_[1];
    firstFlat_ = !NegativeZero(firstHeight_) && std::isfinite(firstHeight_);
    for (int i = 1; i < firstCount_; ++i) firstFlat_ = firstFlat_ && firstVerts_[i * 3 + 1] == firstHeight_;
    // Without detail meshes the outline is still usable, but heights must be looked up.
    if (!tile->detailMeshes) {
        firstFlat_ = false;
        return true;
    }
    const dtPolyDetail& detail = tile->detailMeshes[poly - tile->polys];
    // The detail mesh can add vertices off the outline's plane, so level corners alone do not
    // prove a flat polygon.
    for (unsigned int i = 0; i < detail.vertCount; ++i)
        firstFlat_ = firstFlat_ && tile->detailVerts[(detail.vertBase + i) * 3 + 1] == firstHeight_;
    firstFlat_ = firstFlat_ && detail.triCount > 0;
    return true;
}

// A move that ends on the polygon it starts from: the surface search would stop at once
// with the point itself, and on a flat polygon every height under it is the same.
bool NavCorridor::StaysOnFirst(const float* npos, const dtNavMeshQuery& query) {
    // KeepFirst has to run before the outline test below, since it fills firstVerts_ and
    // firstCount_.
    if (!dtVisfinite(pos_) || !dtVisfinite(npos) || !KeepFirst(*query.getAttachedNavMesh())) return false;
    if (!dtPointInPolygon(npos, firstVerts_, firstCount_)) return false;
    // Merging the one polygon visited, the first, changes the corridor only when the first
    // polygon comes again further on.
    if (!firstOnce_) {
        // With the path A B C A D and A visited, Detour's merge joins at the last A and leaves A
        // D, so the count drops from 5 to 2.
        const dtPolyRef visited[1] = {path_[0]};
        const int before = count_;
        count_ = dtMergeCorridorStartMoved(path_.data(), count_, static_cast<int>(path_.size()), visited, 1);
        if (count_ != before) PathChanged();
    }
    float result[3];
    dtVcopy(result, npos);
    // Starts from the present height, which remains if the lookup finds none.
    float h = pos_[1];
    if (firstFlat_) h = firstHeight_;
    else query.getPolyHeight(path_[0], result, &h);
    result[1] = h;
    dtVcopy(pos_, result);
    // Set last, because PathChanged above clears it.
    posInside_ = true;  // the outline test reads only x and z
    return true;
}

bool NavCorridor::MovePosition(const float* npos, dtNavMeshQuery* query, const dtQueryFilter* filter) {
    if (StaysOnFirst(npos, *query)) return true;
    float result[3];
    dtPolyRef visited[kMaxVisited];
    int nvisited = 0;
    const dtStatus status = query->moveAlongSurface(path_[0], pos_, npos, filter, result, visited, &nvisited, kMaxVisited);
    // A failed search returns before the path or position is touched.
    if (!dtStatusSucceed(status)) return false;
    posInside_ = false;
    // The merge rewrites path_ in place, so the old first polygon and count are saved for the
    // comparison after it.
    const dtPolyRef first = path_[0];
    const int before = count_;
    count_ = dtMergeCorridorStartMoved(path_.data(), count_, static_cast<int>(path_.size()), visited, nvisited);
    // A move that visited only the old first polygon and left the count alone did not alter the
    // path, so the portals and kept corners stay valid.
    if (nvisited != 1 || visited[0] != first || count_ != before) PathChanged();
    float h = pos_[1];
    // The surface search does not project its result onto the ground, so the height is read here,
    // on the polygon that is first after the merge.
    query->getPolyHeight(path_[0], result, &h);
    result[1] = h;
    dtVcopy(pos_, result);
    return true;
}

// --- straightening -------------------------------------------------------------------

bool NavCorridor::KeepPortals(const dtNavMeshQuery& query) {
    const dtNavMesh* nav = query.getAttachedNavMesh();
    // A negative answer is kept as well, so a corridor left to Detour is not examined again until
    // it or the mesh changes.
    if (portalsMesh_ == nav) return portalsUsable_;
    portalsMesh_ = nav;
    tailKept_ = false;
    portalsUsable_ = count_ > 0 && KeepFirst(*nav);
    if (!portalsUsable_) return false;
    portals_.resize(static_cast<std::size_t>(count_ - 1));
    // One unusable portal ends the loop and hands the whole corridor to Detour; the two ways are
    // never mixed within a path.
    for (int i = 0; i + 1 < count_ && portalsUsable_; ++i)
        portalsUsable_ = PortalPoints(*nav, path_[i], path_[i + 1], portals_[i].left, portals_[i].right);
    // With a single polygon KeepFirst has already made this check.
    if (portalsUsable_ && count_ > 1) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        portalsUsable_ = dtStatusSucceed(nav->getTileAndPolyByRef(path_[count_ - 1], &tile, &poly)) &&
                         poly->getType() == DT_POLYTYPE_GROUND;
    }
    // A target outside the last polygon is pulled to its boundary, so the funnel closes on a point
    // the corridor reaches.
    portalsUsable_ = portalsUsable_ && dtStatusSucceed(query.closestPointOnPolyBoundary(path_[count_ - 1], target_, end_));
    return portalsUsable_;
}

// The agent's position, or its nearest point on the first polygon's outline when the
// outline test finds it outside.
bool NavCorridor::StartPoint(float* closest) const {
    if (!dtVisfinite(pos_)) return false;
    if (posInside_) {
        dtVcopy(closest, pos_);
        return true;
    }
    // Per edge, the squared distance to the position and the fraction along the edge of the
    // nearest point.
    float edged[DT_VERTS_PER_POLYGON];
    float edget[DT_VERTS_PER_POLYGON];
    if (dtDistancePtPolyEdgesSqr(pos_, firstVerts_, firstCount_, edged, edget)) {
        dtVcopy(closest, pos_);
        return true;
    }
    float dmin = edged[0];
    int imin = 0;
    for (int i = 1; i < firstCount_; ++i)
        if (edged[i] < dmin) {
            dmin = edged[i];
            imin = i;
        }
    // Edge imin runs to the next vertex, wrapping at the last; a fraction of 0.25 lands a quarter
    // of the way along it.
    dtVlerp(closest, &firstVerts_[imin * 3], &firstVerts_[((imin + 1) % firstCount_) * 3], edget[imin]);
    return true;
}

NavCorridor::Append NavCorridor::AppendVertex(const float* pos, unsigned char flags, dtPolyRef ref, Out& out) {
    // A repeated point takes over the last entry's flags and polygon instead of adding one, so a
    // path that ends where it starts gives a single corner flagged as the end. Otherwise the list
    // must have room, which holds because a full list returns Stop.
    if (out.count > 0 && SamePoint(&out.verts[(out.count - 1) * 3], pos)) {
        out.flags[out.count - 1] = flags;
        out.refs[out.count - 1] = ref;
        return Append::Going;
    }
    dtVcopy(&out.verts[out.count * 3], pos);
    out.flags[out.count] = flags;
    out.refs[out.count] = ref;
    ++out.count;
    return out.count >= out.max || flags == DT_STRAIGHTPATH_END ? Append::Stop : Append::Going;
}

bool NavCorridor::TailKept(const float* apex, int apexIndex, Out& out) const {
    // The capacity is compared too, since a shorter list would have cut the corners off earlier.
    if (!tailKept_ || apexIndex != tailApexIndex_ || out.max != tailMax_ || !SameBits(apex, tailApex_)) return false;
    // Slot 1 already holds the corner's position, but a later vertex at the same place may have
    // replaced its flags and polygon last time, so the final ones are restored.
    out.flags[1] = tailFirstFlags_;
    out.refs[1] = tailFirstRef_;
    const int n = static_cast<int>(tailFlags_.size());
    std::copy(tailVerts_.begin(), tailVerts_.end(), out.verts + 6);
    std::copy(tailFlags_.begin(), tailFlags_.end(), out.flags + 2);
    std::copy(tailRefs_.begin(), tailRefs_.end(), out.refs + 2);
    out.count = 2 + n;
    return true;
}

void NavCorridor::KeepTail(const Out& out) {
    tailKept_ = true;
    tailFirstFlags_ = out.flags[1];
    tailFirstRef_ = out.refs[1];
    // Slots 0 and 1, the start and the first corner, are skipped: of five corners, floats 6 to 14
    // are kept.
    tailVerts_.assign(out.verts + 6, out.verts + out.count * 3);
    tailFlags_.assign(out.flags + 2, out.flags + out.count);
    tailRefs_.assign(out.refs + 2, out.refs + out.count);
}

// The funnel over the kept portals, step for step as Detour straightens a path. Once the
// first corner is added as a new point, what follows depends only on that corner and its
// place in the corridor: the rest is taken from the last time when they are the same.
int NavCorridor::Straighten(Out& out) {
    float apex[3];
    if (!StartPoint(apex)) return 0;
    if (AppendVertex(apex, DT_STRAIGHTPATH_START, path_[0], out) == Append::Stop) return out.count;
    bool firstCorner = true;
    bool keeping = false;
    auto finish = [&] {
        if (keeping) KeepTail(out);
        return out.count;
    };
    if (count_ > 1) {
        float portalLeft[3], portalRight[3];
        dtVcopy(portalLeft, apex);
        dtVcopy(portalRight, apex);
        int apexIndex = 0, leftIndex = 0, rightIndex = 0;
        dtPolyRef leftRef = path_[0], rightRef = path_[0];
        for (int i = 0; i < count_; ++i) {
            // On the last pass both sides are the path's end, which closes the funnel to a point.
            const float* left = end_;
            const float* right = end_;
            if (i + 1 < count_) {
                left = portals_[i].left;
                right = portals_[i].right;
                float t;
                // A start within 1 mm of the first portal is treated as already through it.
                if (i == 0 && dtDistancePtSegSqr2D(apex, left, right, t) < dtSqr(0.001f)) continue;
            }
            // Zero stands for the path's end; a side that carries it gets the end flag when it
            // becomes a corner.
            const dtPolyRef next = i + 1 < count_ ? path_[i + 1] : 0;
            bool corner = false;
            if (dtTriArea2D(apex, portalRight, right) <= 0.0f) {
                // The right side moves inward while it has not crossed the left one, or freely
                // just after a restart, when it still lies on the apex. Once it crosses, the left
                // point is the corner the path bends around.
                if (SamePoint(apex, portalRight) || dtTriArea2D(apex, portalLeft, right) > 0.0f) {
                    dtVcopy(portalRight, right);
                    rightRef = next;
                    rightIndex = i;
                } else {
                    dtVcopy(apex, portalLeft);
                    apexIndex = leftIndex;
                    if (AppendVertex(apex, leftRef ? 0 : DT_STRAIGHTPATH_END, leftRef, out) == Append::Stop) return finish();
                    corner = true;
                }
            }
            // The mirror case, skipped when the right side made a corner, because the funnel must
            // first restart from there.
            if (!corner && dtTriArea2D(apex, portalLeft, left) >= 0.0f) {
                if (SamePoint(apex, portalLeft) || dtTriArea2D(apex, portalRight, left) < 0.0f) {
                    dtVcopy(portalLeft, left);
                    leftRef = next;
                    leftIndex = i;
                } else {
                    dtVcopy(apex, portalRight);
                    apexIndex = rightIndex;
                    if (AppendVertex(apex, rightRef ? 0 : DT_STRAIGHTPATH_END, rightRef, out) == Append::Stop) return finish();
                    corner = true;
                }
            }
            if (!corner) continue;
            // If the first corner fell on the start point the count is still 1, and nothing is
            // reused or kept for this path.
            if (firstCorner && out.count == 2) {
                if (TailKept(apex, apexIndex, out)) return out.count;
                // From here on each return goes through finish, so the key stored below and its
                // tail are saved together.
                keeping = true;
                dtVcopy(tailApex_, apex);
                tailApexIndex_ = apexIndex;
                tailMax_ = out.max;
            }
            firstCorner = false;
            dtVcopy(portalLeft, apex);
            dtVcopy(portalRight, apex);
            leftIndex = rightIndex = apexIndex;
            // Scanning goes back to the portal that gave the corner: if portal 5 revealed a corner
            // at portal 2, the loop's increment continues at 3.
            i = apexIndex;
        }
    }
    AppendVertex(end_, DT_STRAIGHTPATH_END, 0, out);
    return finish();
}

int NavCorridor::FindCorners(float* verts, unsigned char* flags, dtPolyRef* polys, int maxCorners,
                             dtNavMeshQuery* query) {
    int n = 0;
    // With room for one corner the start point alone would fill the list, so that case goes to
    // Detour.
    if (maxCorners > 1 && KeepPortals(*query)) {
        Out out{verts, flags, polys, 0, maxCorners};
        n = Straighten(out);
    } else {
        query->findStraightPath(pos_, target_, path_.data(), count_, verts, flags, polys, &n, maxCorners);
    }
    // Corners the agent stands on are passed.
    while (n && !(flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && dtVdist2DSqr(&verts[0], pos_) <= dtSqr(kMinCornerDist)) {
        // The first corner is the start point itself, so it usually goes here. Distance is
        // horizontal: 0.005 m off gives 0.000025, under the limit of 0.0001. Off-mesh link corners
        // stay even when this close.
        --n;
        std::memmove(flags, flags + 1, sizeof(unsigned char) * n);
        std::memmove(polys, polys + 1, sizeof(dtPolyRef) * n);
        std::memmove(verts, verts + 3, sizeof(float) * 3 * n);
    }
    // Corners past the first off-mesh link are cut; the link's own corner stays as the last.
    for (int i = 0; i < n; ++i)
        if (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
            n = i + 1;
            break;
        }
    return n;
}

}  // namespace sniper
