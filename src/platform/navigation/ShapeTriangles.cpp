#include "platform/navigation/ShapeTriangles.h"

#include <array>
#include <vector>

namespace sniper {

namespace {

constexpr int kSegments = 12;      // around a sphere or capsule
constexpr int kRingsPerHalf = 4;   // from equator to pole

/// Local-space triangle soup of one primitive; each triangle faces away from `inside`.
struct LocalMesh {
    std::vector<Vector3> points;
    bool planar = false;  // a plane faces local up instead
};

void AddQuad(LocalMesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    m.points.insert(m.points.end(), {a, b, c, a, c, d});
}

LocalMesh BoxMesh(const Vector3& size) {
    LocalMesh m;
    Vector3 h = size * 0.5f;
    auto p = [&](int x, int y, int z) { return Vector3(x * h.x, y * h.y, z * h.z); };
    AddQuad(m, p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1));      // top
    AddQuad(m, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom
    AddQuad(m, p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1));  // back
    AddQuad(m, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // front
    AddQuad(m, p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1));  // left
    AddQuad(m, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));      // right
    return m;
}

LocalMesh PlaneMesh(const Vector3& size) {
    LocalMesh m;
    m.planar = true;
    float x = size.x * 0.5f, z = size.z * 0.5f;
    AddQuad(m, {-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z});
    return m;
}

/// A sphere of `radius` split at its equator, the halves `halfLength` above and below.
LocalMesh CapsuleMesh(float radius, float halfLength) {
    LocalMesh m;
    const int rings = kRingsPerHalf * 2 + 1;
    auto ringPoint = [&](int ring, int seg) {
        int r = ring < kRingsPerHalf + 1 ? ring : ring - 1;  // equator ring appears twice
        float lat = math::kPi * (0.5f - static_cast<float>(r) / (2 * kRingsPerHalf));
        float lon = 2 * math::kPi * static_cast<float>(seg) / kSegments;
        float y = radius * std::sin(lat) + (ring <= kRingsPerHalf ? halfLength : -halfLength);
        return Vector3(radius * std::cos(lat) * std::cos(lon), y, radius * std::cos(lat) * std::sin(lon));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int seg = 0; seg < kSegments; ++seg)
            AddQuad(m, ringPoint(ring, seg), ringPoint(ring, seg + 1), ringPoint(ring + 1, seg + 1),
                    ringPoint(ring + 1, seg));
    return m;
}

LocalMesh MeshOf(const Shape& shape) {
    switch (shape.type) {
        case ShapeType::Box: return BoxMesh(shape.size);
        case ShapeType::Plane: return PlaneMesh(shape.size);
        case ShapeType::Sphere: return CapsuleMesh(shape.size.x * 0.5f, 0.0f);
        case ShapeType::Capsule: {
            float r = shape.size.x * 0.5f;
            return CapsuleMesh(r, std::max(0.0f, shape.size.y * 0.5f - r));
        }
    }
    return {};
}

/// True when triangle (a, b, c) must be flipped to face outward (or up, for a plane).
bool FacesInward(const LocalMesh& m, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 normal = glm::cross(b - a, c - a);
    Vector3 outward = m.planar ? math::kUp : (a + b + c);
    return glm::dot(normal, outward) < 0;
}

}  // namespace

void AppendShapeTriangles(const Shape& shape, const Matrix4& toWorld, NavBuildInput& input) {
    LocalMesh m = MeshOf(shape);
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    for (std::size_t i = 0; i + 2 < m.points.size(); i += 3) {
        std::array<Vector3, 3> t{m.points[i], m.points[i + 1], m.points[i + 2]};
        if (glm::length(glm::cross(t[1] - t[0], t[2] - t[0])) <= 0) continue;  // pole slivers
        if (FacesInward(m, t[0], t[1], t[2]) != mirrored) std::swap(t[1], t[2]);
        int a = input.AddVertex(Vector3(toWorld * Vector4(t[0], 1.0f)));
        int b = input.AddVertex(Vector3(toWorld * Vector4(t[1], 1.0f)));
        int c = input.AddVertex(Vector3(toWorld * Vector4(t[2], 1.0f)));
        input.AddTriangle(a, b, c);
    }
}

}  // namespace sniper
