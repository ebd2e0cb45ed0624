#pragma once
// How the navigation mesh is voxelised and which actor it is carved for. The defaults suit
// human-sized actors in street-sized scenes (about 100 x 100 m): a 0.25 m grid, a 0.5 m
// clearance from walls and obstacles, 2 m of headroom and 0.4 m steps.

#include "platform/object/Math.h"

namespace sniper {

struct NavBuildSettings {
    float cellSize = 0.25f;          ///< horizontal voxel edge, m (half the agent radius)
    int tileSize = 128;              ///< most cells along a tile's edge; a scene that fits is one tile, 0: never tiled
    float cellHeight = 0.1f;         ///< vertical voxel edge, m; agents stand up to this above the ground
    float agentRadius = 0.5f;        ///< clearance kept from walls, edges and obstacles, m
    float agentHeight = 2.0f;        ///< headroom an agent needs, m
    float agentMaxClimb = 0.4f;      ///< tallest step an agent walks up, m
    float agentMaxSlope = 45.0f;     ///< steepest walkable slope, degrees
    float minRegionSize = 2.0f;      ///< walkable islands narrower than this square are dropped, m
    float mergeRegionSize = 5.0f;    ///< regions smaller than this square merge into neighbours, m
    float maxEdgeLength = 12.0f;     ///< longest polygon edge along a border, m
    float maxEdgeError = 1.3f;       ///< how far a border may stray from the voxel outline, cells
    float detailSampleDistance = 1.5f;  ///< spacing of height samples on polygons, m
    float detailMaxError = 0.1f;     ///< how far the mesh may stray from the ground height, m
    /// Half size of the box searched around a point for the mesh (agent placement,
    /// destinations, path ends), m.
    Vector3 queryExtents{2.0f, 4.0f, 2.0f};
};

}  // namespace sniper
