#pragma once
// Private to the navigation service: the world-space geometry one mesh build reads.
// Walkable triangles face outward (counter-clockwise seen from outside); obstacles are
// convex footprints on the ground plane with a height range, carved out of the mesh.

#include <vector>

#include "platform/object/Math.h"

namespace sniper {

struct NavBuildInput {
    struct Obstacle {
        std::vector<Vector2> footprint;  ///< convex outline in (x, z), m
        float bottom = 0.0f;             ///< lowest world y it carves, m
        float top = 0.0f;                ///< highest world y it carves, m
    };

    std::vector<float> vertices;  ///< x, y, z per vertex, world m
    std::vector<int> triangles;   ///< three vertex indices per triangle
    std::vector<Obstacle> obstacles;

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// Appends a vertex and returns its index.
    int AddVertex(const Vector3& v);
    void AddTriangle(int a, int b, int c);
    /// Adds the box `size` centred on `center` (local to `toWorld`) as an obstacle; it
    /// carves walkable ground from `reachBelow` metres under its base up to its top.
    void AddObstacleBox(const Matrix4& toWorld, const Vector3& center, const Vector3& size, float reachBelow);
};

}  // namespace sniper
