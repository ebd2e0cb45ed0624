/*
 * Gathers what one mesh build reads: vertices and triangles go into flat arrays, and boxes become
 * upright obstacles. A box's eight corners are transformed to world space, their (x, z) parts go
 * through ConvexHull for the footprint, and their heights give the range. Triangle indices are
 * stored unchecked, so they must be ones AddVertex returned.
 */
#include "platform/navigation/NavBuildInput.h"

#include <algorithm>
#include <limits>

namespace sniper {

namespace {

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1. Zero means collinear.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// Convex hull of `points` (Andrew's monotone chain), counter-clockwise.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vector2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // `lower` stops the way back from popping points of the first chain, whose last point both
    // chains share.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on points[0] again, so that repeat is dropped. Collinear points leave two.
    hull.resize(k - 1);
    return hull;
}

}  // namespace

int NavBuildInput::AddVertex(const Vector3& v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

void NavBuildInput::AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

void NavBuildInput::AddObstacleBox(const Matrix4& toWorld, const Vector3& center, const Vector3& size,
                                   float reachBelow) {
    Obstacle o;
    o.bottom = std::numeric_limits<float>::max();
    o.top = std::numeric_limits<float>::lowest();
    std::vector<Vector2> ground;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks a side per axis: corner 5 is +x, -y, +z.
        Vector3 local = center + 0.5f * size * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        Vector3 w = Vector3(toWorld * Vector4(local, 1.0f));
        ground.emplace_back(w.x, w.z);
        o.bottom = std::min(o.bottom, w.y);
        o.top = std::max(o.top, w.y);
    }
    o.footprint = ConvexHull(std::move(ground));
    if (o.footprint.size() < 3) return;  // a flat box has no footprint to carve
    // Subtracted after the transform, so it is in world metres whatever the box's scale.
    o.bottom -= reachBelow;
    obstacles.push_back(std::move(o));
}

}  // namespace sniper
