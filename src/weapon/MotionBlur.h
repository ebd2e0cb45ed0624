#pragma once
// The motion-blur image effect of the bullet's riding camera: while enabled, the renderer
// blends each frame of that camera with the previous ones by `blurAmount`. Lower-tier
// devices switch it off (the bullet does so at launch).

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MotionBlur : public Component {
public:
    float blurAmount = 0.6f;  ///< 0 (none) to 1 (longest trail): weight of the previous frames

    static void Reflect(ClassBuilder<MotionBlur>& c) { c.Field("blurAmount", &MotionBlur::blurAmount); }
};

}  // namespace sniper
