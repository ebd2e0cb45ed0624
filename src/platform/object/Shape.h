#pragma once
// A visible primitive: what the desktop client draws for an object, and the geometry
// services read when they need a body's shape (the navigation mesh reads walkable ones).
// Sizes are in the object's local space, centred on its origin.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

enum class ShapeType { Box, Sphere, Capsule, Plane };

}  // namespace sniper
SNIPER_ENUM(sniper::ShapeType, "box", "sphere", "capsule", "plane")
namespace sniper {

class Shape : public Component {
public:
    ShapeType type = ShapeType::Box;
    /// Box: edge lengths. Sphere: x is the diameter. Capsule: x the diameter, y the
    /// height (along local y). Plane: x and z the extent, y ignored.
    Vector3 size{1, 1, 1};
    Color color{0.7f, 0.7f, 0.7f, 1.0f};
    /// Whether the renderer draws it (designer switch; colliders can use it for shape).
    bool visible = true;

    static void Reflect(ClassBuilder<Shape>& c) {
        c.Field("type", &Shape::type).Field("size", &Shape::size).Field("color", &Shape::color)
            .Field("visible", &Shape::visible);
    }
};

}  // namespace sniper
