/*
 * Builds the unit shapes as plain triangle lists on the CPU, uploads each into its own vertex
 * array and buffer, and draws one by its enum value. Positions and normals share one interleaved
 * layout that the scene shader reads at locations 0 and 1. A GL context must be current when the
 * object is made, used and destroyed.
 */
#include "desktop/GlMeshes.h"

#include <cmath>
#include <vector>

#include <GL/gl.h>
#include <GL/glext.h>

namespace sniper::desktop {

namespace {

// Six tightly packed floats, 24 bytes: the attribute stride and the normal's 12-byte offset in the
// constructor rely on this layout.
struct Vertex {
    float px, py, pz, nx, ny, nz;
};
using Vertices = std::vector<Vertex>;
constexpr float kPi = 3.14159265f;

// Splits the quad along the diagonal from corner 0 to corner 2, so the corners must go round the
// edge in order.
void Quad(Vertices& v, const float (&c)[4][3], const float (&n)[3]) {
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) v.push_back({c[i][0], c[i][1], c[i][2], n[0], n[1], n[2]});
}

Vertices BoxVertices() {
    Vertices v;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            float n[3] = {0, 0, 0};
            n[axis] = static_cast<float>(sign);
            // The two axes that span the face: for axis 1 (y) they are 2 (z) and 0 (x). Six faces
            // of six vertices give 36.
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            float c[4][3];
            const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
            for (int i = 0; i < 4; ++i) {
                c[i][axis] = sign * h;
                c[i][u] = corners[i][0];
                c[i][w] = corners[i][1];
            }
            Quad(v, c, n);
        }
    return v;
}

Vertices SphereVertices(int slices = 18, int stacks = 12) {
    Vertices v;
    // A unit-sphere point serves as its own normal; halving it gives the position on a sphere of
    // diameter 1. Row j runs from the top pole (0) to the bottom one (stacks).
    auto point = [&](int i, int j) {
        const float theta = kPi * static_cast<float>(j) / stacks;
        const float phi = 2 * kPi * static_cast<float>(i) / slices;
        const float x = std::sin(theta) * std::cos(phi), y = std::cos(theta), z = std::sin(theta) * std::sin(phi);
        return Vertex{0.5f * x, 0.5f * y, 0.5f * z, x, y, z};
    };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            const Vertex a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
            // In the first and last rows two corners meet at a pole, so one of the two triangles
            // has no area and draws nothing.
            v.insert(v.end(), {a, b, c, a, c, d});
        }
    return v;
}

Vertices CylinderVertices(int slices = 18) {
    Vertices v;
    for (int i = 0; i < slices; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / slices, a1 = 2 * kPi * static_cast<float>(i + 1) / slices;
        const float x0 = std::cos(a0), z0 = std::sin(a0), x1 = std::cos(a1), z1 = std::sin(a1);
        // Normals point straight out with no y part, which shades the side as round. The ends stay
        // open, and a capsule's spheres close them.
        const Vertex b0{0.5f * x0, -0.5f, 0.5f * z0, x0, 0, z0}, t0{0.5f * x0, 0.5f, 0.5f * z0, x0, 0, z0};
        const Vertex b1{0.5f * x1, -0.5f, 0.5f * z1, x1, 0, z1}, t1{0.5f * x1, 0.5f, 0.5f * z1, x1, 0, z1};
        v.insert(v.end(), {b0, b1, t1, b0, t1, t0});
    }
    return v;
}

Vertices PlaneVertices() {
    Vertices v;
    const float c[4][3] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    const float n[3] = {0, 1, 0};
    Quad(v, c, n);
    return v;
}

}  // namespace

GlMeshes::GlMeshes() {
    // The order must match the Primitive enum, because Draw uses the enum value as the index.
    const Vertices all[] = {BoxVertices(), SphereVertices(), CylinderVertices(), PlaneVertices()};
    for (int i = 0; i < static_cast<int>(Primitive::Count); ++i) {
        Mesh& m = meshes_[i];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all[i].size() * sizeof(Vertex)), all[i].data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(3 * sizeof(float)));
        m.count = static_cast<int>(all[i].size());
    }
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (Mesh& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
}

void GlMeshes::Draw(Primitive p) const {
    const Mesh& m = meshes_[static_cast<int>(p)];
    glBindVertexArray(m.vao);
    glDrawArrays(GL_TRIANGLES, 0, m.count);
}

}  // namespace sniper::desktop
