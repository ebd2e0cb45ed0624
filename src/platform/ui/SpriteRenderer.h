#pragma once
// A sprite standing in the world (a marker over a head, a blood splash on a wall): drawn
// facing the camera at its object's position while the component is switched on.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector2 size{1.0f, 1.0f};  ///< world units

    static void Reflect(ClassBuilder<SpriteRenderer>& c) {
        c.Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color).Field("size", &SpriteRenderer::size);
    }
};

}  // namespace sniper
