#pragma once
// Scrolls a texture across its model (water, a conveyor, clouds): every physics step the
// named texture's x offset moves on by scrollSpeed per second and starts over from 0 once
// it passes `limit`.

#include <string>

#include "platform/camera/Material.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class OffsetMover : public Component {
public:
    Material mat;                            ///< the scrolled material (the renderer's first)
    Vector2 TileOffset{0, 0};                ///< the offset applied last
    std::string parameterName = "_MainTex";  ///< texture property
    float scrollSpeed = 0.0f;                ///< offset per second
    int limit = 1;                           ///< the x offset starts over above this

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(ClassBuilder<OffsetMover>& c) {
        c.Field("TileOffset", &OffsetMover::TileOffset)
            .Field("parameterName", &OffsetMover::parameterName)
            .Field("scrollSpeed", &OffsetMover::scrollSpeed)
            .Field("limit", &OffsetMover::limit);
    }
};

}  // namespace sniper
