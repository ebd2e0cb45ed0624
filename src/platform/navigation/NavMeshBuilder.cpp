#include "platform/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavTileCache.h"

namespace sniper {

namespace {

constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxWorkers = 8;  // threads building tiles at once, this one included

/// The intermediate products of one tile's build, freed whatever step fails.
struct Scratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

/// What every tile shares: the settings in cells, the whole scene's bounds and the tile
/// grid over them, and which triangles and obstacles reach into each tile. Read-only once
/// made, so tiles are built side by side.
struct Plan {
    rcConfig cfg{};  ///< one tile's grid, border included; bmin/bmax are the whole scene's
    float sceneMin[3]{};
    float sceneMax[3]{};
    int tilesX = 0;
    int tilesZ = 0;
    float tileEdgeX = 0.0f;                     ///< m
    float tileEdgeZ = 0.0f;                     ///< m
    std::vector<unsigned char> areas;           ///< per triangle: walkable or not
    std::vector<std::vector<int>> tileTriangles;  ///< per tile: triangle indices reaching into it
    std::vector<std::vector<int>> tileObstacles;  ///< per tile: obstacle indices reaching into it
};

rcConfig MakeConfig(const NavBuildSettings& s) {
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
    // A tile sees this many cells of its neighbours, so that erosion and the regions at
    // its edge come out as they would in one piece.
    c.borderSize = c.walkableRadius + 3;
    return c;
}

/// The cells [first, last] of the tile grid that the range [lo, hi] (m, from `origin`) covers.
void TileRange(float lo, float hi, float origin, float edge, int count, int& first, int& last) {
    first = std::clamp(static_cast<int>(std::floor((lo - origin) / edge)), 0, count - 1);
    last = std::clamp(static_cast<int>(std::floor((hi - origin) / edge)), 0, count - 1);
}

Plan MakePlan(const NavBuildSettings& s, const NavBuildInput& input) {
    Plan plan;
    rcContext ctx(false);
    plan.cfg = MakeConfig(s);
    rcCalcBounds(input.vertices.data(), input.vertexCount(), plan.sceneMin, plan.sceneMax);
    plan.sceneMax[1] += s.agentHeight;  // headroom above the highest walkable surface
    int width = 0, height = 0;
    rcCalcGridSize(plan.sceneMin, plan.sceneMax, plan.cfg.cs, &width, &height);
    // The scene is cut into equal tiles of at most `tileSize` cells a side; without tiles (or
    // in a scene that fits in one) the one tile is the scene's own grid.
    auto split = [&](int cells, int& tiles, int& tileCells) {
        cells = std::max(cells, 1);
        const int most = s.tileSize > 0 ? std::max(16, s.tileSize) : cells;
        tiles = (cells + most - 1) / most;
        tileCells = (cells + tiles - 1) / tiles;
    };
    int tileX = 0, tileZ = 0;
    split(width, plan.tilesX, tileX);
    split(height, plan.tilesZ, tileZ);
    const bool oneTile = plan.tilesX * plan.tilesZ == 1;
    if (oneTile) plan.cfg.borderSize = 0;  // no neighbours to agree with
    plan.cfg.tileSize = oneTile ? 0 : tileX;
    plan.cfg.width = tileX + 2 * plan.cfg.borderSize;
    plan.cfg.height = tileZ + 2 * plan.cfg.borderSize;
    plan.tileEdgeX = static_cast<float>(tileX) * plan.cfg.cs;
    plan.tileEdgeZ = static_cast<float>(tileZ) * plan.cfg.cs;

    const int tiles = plan.tilesX * plan.tilesZ;
    plan.tileTriangles.resize(tiles);
    plan.tileObstacles.resize(tiles);
    const float pad = static_cast<float>(plan.cfg.borderSize) * plan.cfg.cs;
    auto spread = [&](float minX, float maxX, float minZ, float maxZ, std::vector<std::vector<int>>& lists,
                      int index) {
        int x0, x1, z0, z1;
        TileRange(minX - pad, maxX + pad, plan.sceneMin[0], plan.tileEdgeX, plan.tilesX, x0, x1);
        TileRange(minZ - pad, maxZ + pad, plan.sceneMin[2], plan.tileEdgeZ, plan.tilesZ, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) lists[z * plan.tilesX + x].push_back(index);
    };

    plan.areas.assign(input.triangleCount(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, plan.cfg.walkableSlopeAngle, input.vertices.data(), input.vertexCount(),
                            input.triangles.data(), input.triangleCount(), plan.areas.data());
    for (int t = 0; t < input.triangleCount(); ++t) {
        float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const float* v = &input.vertices[input.triangles[t * 3 + k] * 3];
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
            minZ = std::min(minZ, v[2]);
            maxZ = std::max(maxZ, v[2]);
        }
        spread(minX, maxX, minZ, maxZ, plan.tileTriangles, t);
    }
    for (int i = 0; i < static_cast<int>(input.obstacles.size()); ++i) {
        float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
        for (const Vector2& p : input.obstacles[i].footprint) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.y);
            maxZ = std::max(maxZ, p.y);
        }
        spread(minX, maxX, minZ, maxZ, plan.tileObstacles, i);
    }
    return plan;
}

/// `cfg` for the tile at (`tx`, `tz`): its bounds, widened by the border.
rcConfig TileConfig(const Plan& plan, int tx, int tz) {
    rcConfig c = plan.cfg;
    const float pad = static_cast<float>(c.borderSize) * c.cs;
    c.bmin[0] = plan.sceneMin[0] + static_cast<float>(tx) * plan.tileEdgeX - pad;
    c.bmin[1] = plan.sceneMin[1];
    c.bmin[2] = plan.sceneMin[2] + static_cast<float>(tz) * plan.tileEdgeZ - pad;
    c.bmax[0] = plan.sceneMin[0] + static_cast<float>(tx + 1) * plan.tileEdgeX + pad;
    c.bmax[1] = plan.sceneMax[1];
    c.bmax[2] = plan.sceneMin[2] + static_cast<float>(tz + 1) * plan.tileEdgeZ + pad;
    return c;
}

bool Rasterise(rcContext& ctx, const Plan& plan, Scratch& s, const rcConfig& cfg, const NavBuildInput& input,
               const std::vector<int>& triangles, std::vector<int>& indices, std::vector<unsigned char>& areas) {
    s.solid = rcAllocHeightfield();
    if (!s.solid || !rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                         cfg.ch))
        return false;
    indices.clear();
    areas.clear();
    for (int t : triangles) {
        indices.insert(indices.end(), &input.triangles[t * 3], &input.triangles[t * 3] + 3);
        areas.push_back(plan.areas[t]);
    }
    if (!rcRasterizeTriangles(&ctx, input.vertices.data(), input.vertexCount(), indices.data(), areas.data(),
                              static_cast<int>(areas.size()), *s.solid, cfg.walkableClimb))
        return false;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
    return true;
}

void CarveObstacles(rcContext& ctx, Scratch& s, const NavBuildInput& input, const std::vector<int>& obstacles) {
    std::vector<float> outline;
    for (int i : obstacles) {
        const NavBuildInput::Obstacle& o = input.obstacles[i];
        outline.clear();
        for (const Vector2& p : o.footprint) outline.insert(outline.end(), {p.x, o.bottom, p.y});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(o.footprint.size()), o.bottom, o.top,
                             RC_NULL_AREA, *s.compact);
    }
}

bool BuildRegions(rcContext& ctx, Scratch& s, const rcConfig& cfg, const NavBuildInput& input,
                  const std::vector<int>& obstacles) {
    s.compact = rcAllocCompactHeightfield();
    if (!s.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid,
                                                 *s.compact))
        return false;
    rcFreeHeightField(s.solid);
    s.solid = nullptr;
    // Obstacles are carved before erosion so that agents keep their clearance from them too.
    CarveObstacles(ctx, s, input, obstacles);
    return rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact) &&
           rcBuildDistanceField(&ctx, *s.compact) &&
           rcBuildRegions(&ctx, *s.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
}

bool BuildPolygons(rcContext& ctx, Scratch& s, const rcConfig& cfg) {
    s.contours = rcAllocContourSet();
    s.polys = rcAllocPolyMesh();
    s.detail = rcAllocPolyMeshDetail();
    return s.contours && s.polys && s.detail &&
           rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours) &&
           rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys) &&
           rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *s.detail);
}

dtNavMeshCreateParams MakeParams(const Scratch& s, const rcConfig& cfg, const NavBuildSettings& settings, int tx,
                                 int tz) {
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
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    return p;
}

/// One tile's outcome: Detour's tile data (nullptr when the tile holds nothing walkable),
/// or the step that failed.
struct TileResult {
    unsigned char* data = nullptr;
    int size = 0;
    const char* error = nullptr;
};

template <class T> void Append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Everything the tile at (`tx`, `tz`) is built from, as bytes: its grid, the agent, and
/// the triangles and obstacles that reach into it.
std::string TileKey(const Plan& plan, const NavBuildSettings& settings, const NavBuildInput& input, int tx, int tz) {
    std::string key = "tile1";
    const int tile = tz * plan.tilesX + tx;
    const rcConfig cfg = TileConfig(plan, tx, tz);
    Append(key, cfg);
    Append(key, settings.agentHeight);
    Append(key, settings.agentRadius);
    Append(key, settings.agentMaxClimb);
    Append(key, tx);
    Append(key, tz);
    Append(key, plan.tileTriangles[tile].size());
    for (int t : plan.tileTriangles[tile]) {
        for (int k = 0; k < 3; ++k) {
            const float* v = &input.vertices[input.triangles[t * 3 + k] * 3];
            key.append(reinterpret_cast<const char*>(v), 3 * sizeof(float));
        }
        Append(key, plan.areas[t]);
    }
    Append(key, plan.tileObstacles[tile].size());
    for (int i : plan.tileObstacles[tile]) {
        const NavBuildInput::Obstacle& o = input.obstacles[i];
        Append(key, o.footprint.size());
        for (const Vector2& p : o.footprint) Append(key, p);
        Append(key, o.bottom);
        Append(key, o.top);
    }
    return key;
}

/// Builds the tile at (`tx`, `tz`); `indices` and `areas` are reused buffers.
TileResult BuildTile(rcContext& ctx, const Plan& plan, const NavBuildSettings& settings, const NavBuildInput& input,
                     int tx, int tz, std::vector<int>& indices, std::vector<unsigned char>& areas) {
    TileResult r;
    const int tile = tz * plan.tilesX + tx;
    if (plan.tileTriangles[tile].empty()) return r;
    const rcConfig cfg = TileConfig(plan, tx, tz);
    Scratch s;
    if (!Rasterise(ctx, plan, s, cfg, input, plan.tileTriangles[tile], indices, areas) ||
        !BuildRegions(ctx, s, cfg, input, plan.tileObstacles[tile]) || !BuildPolygons(ctx, s, cfg)) {
        r.error = "the walkable geometry could not be voxelised";
        return r;
    }
    if (s.polys->npolys == 0) return r;
    for (int i = 0; i < s.polys->npolys; ++i)
        s.polys->flags[i] = s.polys->areas[i] != RC_NULL_AREA ? kWalkFlag : 0;
    dtNavMeshCreateParams params = MakeParams(s, cfg, settings, tx, tz);
    if (!dtCreateNavMeshData(&params, &r.data, &r.size)) {
        r.data = nullptr;
        r.error = "the walkable area is too large for one navigation mesh";
    }
    return r;
}

/// The tile kept from an earlier build of the same input, copied into Detour's memory;
/// false when there is none.
bool TakeKeptTile(const std::string& key, TileResult& r) {
    auto kept = NavTileCache::Find(key);
    if (!kept) return false;
    if (!kept->walkable) return true;
    r.size = static_cast<int>(kept->data.size());
    r.data = static_cast<unsigned char*>(dtAlloc(kept->data.size(), DT_ALLOC_PERM));
    if (!r.data) r.error = "the navigation mesh could not be set up";
    else std::memcpy(r.data, kept->data.data(), kept->data.size());
    return true;
}

void KeepTile(const std::string& key, const TileResult& r) {
    if (r.error) return;  // failures are not kept: the next build tries again
    auto tile = std::make_shared<NavTileCache::Tile>();
    tile->walkable = r.data != nullptr;
    if (r.data) tile->data.assign(r.data, r.data + r.size);
    NavTileCache::Store(key, std::move(tile));
}

/// Every tile of `plan`: with `reuseTiles`, those built before from the same input are
/// taken as they were; the rest are built by a few workers side by side. Tiles share
/// nothing but the read-only plan and input, so the result is the same however many
/// workers there are.
std::vector<TileResult> BuildTiles(const Plan& plan, const NavBuildSettings& settings, const NavBuildInput& input,
                                   bool reuseTiles) {
    const int count = plan.tilesX * plan.tilesZ;
    std::vector<TileResult> results(count);
    std::vector<std::string> keys(reuseTiles ? count : 0);
    std::vector<int> todo;
    for (int i = 0; i < count; ++i) {
        if (plan.tileTriangles[i].empty()) continue;
        if (reuseTiles) {
            keys[i] = TileKey(plan, settings, input, i % plan.tilesX, i / plan.tilesX);
            if (TakeKeptTile(keys[i], results[i])) continue;
        }
        todo.push_back(i);
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        rcContext ctx(false);
        std::vector<int> indices;
        std::vector<unsigned char> areas;
        for (std::size_t k = next++; k < todo.size(); k = next++) {
            const int i = todo[k];
            results[i] = BuildTile(ctx, plan, settings, input, i % plan.tilesX, i / plan.tilesX, indices, areas);
            if (reuseTiles) KeepTile(keys[i], results[i]);
        }
    };
    // Asking for the machine's cores reads a system file: only when there are tiles to share.
    int workers = std::min(static_cast<int>(todo.size()), kMaxWorkers);
    if (workers > 1) workers = std::min(workers, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    try {
        for (int w = 1; w < workers; ++w) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the workers already started, and this one, do the rest.
    }
    work();  // this thread builds tiles too
    for (std::thread& t : helpers) t.join();
    return results;
}

unsigned int NextPowerOfTwo(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

unsigned int Log2(unsigned int v) {
    unsigned int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

dtNavMesh* MakeDetourMesh(const Plan& plan) {
    dtNavMeshParams params{};
    rcVcopy(params.orig, plan.sceneMin);
    params.tileWidth = plan.tileEdgeX;
    params.tileHeight = plan.tileEdgeZ;
    const unsigned int tiles = NextPowerOfTwo(static_cast<unsigned int>(plan.tilesX * plan.tilesZ));
    const unsigned int tileBits = std::min(Log2(tiles), 14u);
    params.maxTiles = static_cast<int>(1u << tileBits);
    params.maxPolys = static_cast<int>(1u << (22 - tileBits));
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return mesh;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavBuildInput& input, std::string& error) const {
    error.clear();
    if (input.triangleCount() == 0) return nullptr;
    Plan plan = MakePlan(settings_, input);
    if (plan.tilesX * plan.tilesZ > (1 << 14)) {
        error = "the walkable area is too large for one navigation mesh";
        return nullptr;
    }
    dtNavMesh* mesh = MakeDetourMesh(plan);
    if (!mesh) {
        error = "the navigation mesh could not be set up";
        return nullptr;
    }
    auto result = std::make_unique<NavMeshData>(mesh);  // owns the mesh from here on
    std::vector<TileResult> tiles = BuildTiles(plan, settings_, input, reuseTiles_);
    int tilesAdded = 0;
    for (TileResult& t : tiles) {
        if (!error.empty() || t.error) {
            if (error.empty()) error = t.error;
            dtFree(t.data);
            continue;
        }
        if (!t.data) continue;
        if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);  // a tile that was not added is still ours to free
            error = "the navigation mesh could not be set up";
            continue;
        }
        ++tilesAdded;
    }
    if (!error.empty()) return nullptr;
    if (tilesAdded == 0) return nullptr;
    if (!result->ok()) {
        error = "the navigation query could not be set up";
        return nullptr;
    }
    return result;
}

}  // namespace sniper
