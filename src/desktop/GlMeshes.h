#pragma once
// The unit primitives every shape is drawn from, uploaded once per context: a box of edge
// 1, a sphere of diameter 1, an open cylinder of diameter and height 1 (a capsule is one
// between two spheres) and a plane of side 1 facing up. All centred on the origin.
#include <array>

namespace sniper::desktop {

enum class Primitive { Box = 0, Sphere, Cylinder, Plane, Count };

class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    /// Draws one primitive with the bound program.
    void Draw(Primitive p) const;

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0;
        int count = 0;
    };
    std::array<Mesh, static_cast<int>(Primitive::Count)> meshes_{};
};

}  // namespace sniper::desktop
