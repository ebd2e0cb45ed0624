#pragma once
// Private to the navigation service: an agent's corridor, the polygons from the one it
// stands on to the one its path ends on, with its position and its path's end. It moves
// and straightens exactly as Detour's path corridor does (the same positions, polygons and
// corners to the last bit) but keeps what an agent's frame does not change:
//  - the first polygon's outline, so a step that stays on it needs no surface search, and
//    on a flat polygon no height lookup;
//  - the portals between the corridor's polygons and the path's end on the last one,
//    worked out again only when the corridor changes;
//  - the corners from the first one on: the straightened path from a corner on depends
//    only on that corner and the corridor, not on where the agent stands before it.
// Anything the kept form does not cover (an off-mesh link, a polygon gone from the mesh,
// a position that is not finite) is straightened by Detour itself.

#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace sniper {

class NavCorridor {
public:
    explicit NavCorridor(int maxPath);

    /// Stands at `pos` on polygon `ref`, with no path (the end is where it stands).
    void Reset(dtPolyRef ref, const float* pos);
    /// A new path of `count` polygons (from the one it stands on) ending at `target`.
    void SetCorridor(const float* target, const dtPolyRef* path, int count);
    /// Moves along the mesh surface toward `npos`, keeping the corridor; false (nothing
    /// moved) when the search fails.
    bool MovePosition(const float* npos, dtNavMeshQuery* query, const dtQueryFilter* filter);
    /// Up to `maxCorners` corners of the straightened path ahead, as Detour's corridor
    /// gives them; returns how many.
    int FindCorners(float* verts, unsigned char* flags, dtPolyRef* polys, int maxCorners, dtNavMeshQuery* query);

    /// Starts loading the kept path, portals and corners (for a coming step).
    void Prefetch() const;

    const float* pos() const { return pos_; }
    const float* target() const { return target_; }
    dtPolyRef firstPoly() const { return count_ ? path_[0] : 0; }
    int pathCount() const { return count_; }
    const dtPolyRef* path() const { return path_.data(); }

private:
    struct Portal {
        float left[3];
        float right[3];
    };
    struct Out;
    enum class Append { Going, Stop };

    void PathChanged();
    bool KeepFirst(const dtNavMesh& nav);
    bool KeepPortals(const dtNavMeshQuery& query);
    bool StaysOnFirst(const float* npos, const dtNavMeshQuery& query);
    bool StartPoint(float* closest) const;
    int Straighten(Out& out);
    bool TailKept(const float* apex, int apexIndex, Out& out) const;
    void KeepTail(const Out& out);
    static Append AppendVertex(const float* pos, unsigned char flags, dtPolyRef ref, Out& out);

    std::vector<dtPolyRef> path_;
    int count_ = 0;
    float pos_[3] = {0, 0, 0};
    float target_[3] = {0, 0, 0};

    // The first polygon, kept while it stays first.
    const dtNavMesh* firstMesh_ = nullptr;
    dtPolyRef firstRef_ = 0;
    float firstVerts_[DT_VERTS_PER_POLYGON * 3];
    int firstCount_ = 0;
    bool firstFlat_ = false;  ///< every outline and detail height is `firstHeight_` (not -0)
    float firstHeight_ = 0.0f;
    bool firstOnce_ = false;  ///< the first polygon appears nowhere else in the corridor
    bool posInside_ = false;  ///< the outline test puts the position inside the first polygon

    // The portals and the path's end, kept while the corridor and its end stay.
    const dtNavMesh* portalsMesh_ = nullptr;  ///< nullptr: not worked out since the last change
    bool portalsUsable_ = false;              ///< false: Detour straightens this corridor
    std::vector<Portal> portals_;             ///< between path_[i] and path_[i + 1]
    float end_[3] = {0, 0, 0};                ///< the target's nearest point on the last polygon

    // The corners from the first corner on, as last found.
    bool tailKept_ = false;
    float tailApex_[3] = {0, 0, 0};
    int tailApexIndex_ = 0;
    int tailMax_ = 0;
    unsigned char tailFirstFlags_ = 0;  ///< the first corner's flags and polygon once the rest was added
    dtPolyRef tailFirstRef_ = 0;
    std::vector<float> tailVerts_;
    std::vector<unsigned char> tailFlags_;
    std::vector<dtPolyRef> tailRefs_;
};

}  // namespace sniper
