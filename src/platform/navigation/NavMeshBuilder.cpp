#include "platform/navigation/NavMeshBuilder.h"

#include <cmath>
#include <cstring>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/navigation/NavMeshData.h"

namespace sniper {

namespace {

constexpr unsigned short kWalkFlag = 1;

/// The intermediate products of one build, freed whatever step fails.
struct Scratch {
    rcContext ctx{false};
    rcConfig cfg{};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~Scratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig MakeConfig(const NavBuildSettings& s, const NavBuildInput& input) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentMaxSlope;
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(s.maxEdgeLength / c.cs);
    c.maxSimplificationError = s.maxEdgeError;
    c.minRegionArea = static_cast<int>(std::pow(s.minRegionSize / c.cs, 2.0f));
    c.mergeRegionArea = static_cast<int>(std::pow(s.mergeRegionSize / c.cs, 2.0f));
    c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    c.detailSampleDist = s.detailSampleDistance;
    c.detailSampleMaxError = s.detailMaxError;
    rcCalcBounds(input.vertices.data(), input.vertexCount(), c.bmin, c.bmax);
    c.bmax[1] += s.agentHeight;  // headroom above the highest walkable surface
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

bool Rasterise(Scratch& s, const NavBuildInput& input) {
    s.solid = rcAllocHeightfield();
    if (!s.solid || !rcCreateHeightfield(&s.ctx, *s.solid, s.cfg.width, s.cfg.height, s.cfg.bmin, s.cfg.bmax,
                                         s.cfg.cs, s.cfg.ch))
        return false;
    std::vector<unsigned char> areas(input.triangleCount(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&s.ctx, s.cfg.walkableSlopeAngle, input.vertices.data(), input.vertexCount(),
                            input.triangles.data(), input.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&s.ctx, input.vertices.data(), input.vertexCount(), input.triangles.data(),
                              areas.data(), input.triangleCount(), *s.solid, s.cfg.walkableClimb))
        return false;
    rcFilterLowHangingWalkableObstacles(&s.ctx, s.cfg.walkableClimb, *s.solid);
    rcFilterLedgeSpans(&s.ctx, s.cfg.walkableHeight, s.cfg.walkableClimb, *s.solid);
    rcFilterWalkableLowHeightSpans(&s.ctx, s.cfg.walkableHeight, *s.solid);
    return true;
}

void CarveObstacles(Scratch& s, const NavBuildInput& input) {
    std::vector<float> outline;
    for (const auto& o : input.obstacles) {
        outline.clear();
        for (const Vector2& p : o.footprint) outline.insert(outline.end(), {p.x, o.bottom, p.y});
        rcMarkConvexPolyArea(&s.ctx, outline.data(), static_cast<int>(o.footprint.size()), o.bottom, o.top,
                             RC_NULL_AREA, *s.compact);
    }
}

bool BuildRegions(Scratch& s, const NavBuildInput& input) {
    s.compact = rcAllocCompactHeightfield();
    if (!s.compact ||
        !rcBuildCompactHeightfield(&s.ctx, s.cfg.walkableHeight, s.cfg.walkableClimb, *s.solid, *s.compact))
        return false;
    // Obstacles are carved before erosion so that agents keep their clearance from them too.
    CarveObstacles(s, input);
    return rcErodeWalkableArea(&s.ctx, s.cfg.walkableRadius, *s.compact) &&
           rcBuildDistanceField(&s.ctx, *s.compact) &&
           rcBuildRegions(&s.ctx, *s.compact, 0, s.cfg.minRegionArea, s.cfg.mergeRegionArea);
}

bool BuildPolygons(Scratch& s) {
    s.contours = rcAllocContourSet();
    s.polys = rcAllocPolyMesh();
    s.detail = rcAllocPolyMeshDetail();
    return s.contours && s.polys && s.detail &&
           rcBuildContours(&s.ctx, *s.compact, s.cfg.maxSimplificationError, s.cfg.maxEdgeLen, *s.contours) &&
           rcBuildPolyMesh(&s.ctx, *s.contours, s.cfg.maxVertsPerPoly, *s.polys) &&
           rcBuildPolyMeshDetail(&s.ctx, *s.polys, *s.compact, s.cfg.detailSampleDist,
                                 s.cfg.detailSampleMaxError, *s.detail);
}

dtNavMeshCreateParams MakeParams(const Scratch& s, const NavBuildSettings& settings) {
    const rcPolyMesh& pm = *s.polys;
    const rcPolyMeshDetail& dm = *s.detail;
    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.agentMaxClimb;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = s.cfg.cs;
    p.ch = s.cfg.ch;
    p.buildBvTree = true;
    return p;
}

dtNavMesh* MakeDetourMesh(Scratch& s, const NavBuildSettings& settings, std::string& error) {
    for (int i = 0; i < s.polys->npolys; ++i)
        s.polys->flags[i] = s.polys->areas[i] != RC_NULL_AREA ? kWalkFlag : 0;
    dtNavMeshCreateParams params = MakeParams(s, settings);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the walkable area is too large for one navigation mesh";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a tile that was not added is still ours to free
        dtFreeNavMesh(mesh);
        error = "the navigation mesh could not be set up";
        return nullptr;
    }
    return mesh;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavBuildInput& input, std::string& error) const {
    error.clear();
    if (input.triangleCount() == 0) return nullptr;
    Scratch s;
    s.cfg = MakeConfig(settings_, input);
    if (!Rasterise(s, input) || !BuildRegions(s, input) || !BuildPolygons(s)) {
        error = "the walkable geometry could not be voxelised";
        return nullptr;
    }
    if (s.polys->npolys == 0) return nullptr;
    dtNavMesh* mesh = MakeDetourMesh(s, settings_, error);
    if (!mesh) return nullptr;
    auto data = std::make_unique<NavMeshData>(mesh);
    if (!data->ok()) {
        error = "the navigation query could not be set up";
        return nullptr;
    }
    return data;
}

}  // namespace sniper
