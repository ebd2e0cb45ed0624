#pragma once
// Private to the navigation service: the triangles of a visible primitive, in world space,
// as walkable input for the mesh build.

#include "platform/navigation/NavBuildInput.h"
#include "platform/object/Shape.h"

namespace sniper {

/// Appends `shape`'s surface, placed by `toWorld`, to `input` (outward-facing triangles).
void AppendShapeTriangles(const Shape& shape, const Matrix4& toWorld, NavBuildInput& input);

}  // namespace sniper
