#pragma once
// How the world is lit and fogged, one set for the loaded scene. The values live in the
// current engine's camera service and go back to these defaults when a scene unloads; a
// scene sets its own with a SceneRenderSettings component. Without the service,
// `Current()` is a scratch copy whose changes are dropped.

#include <string>

#include "platform/object/Math.h"

namespace sniper {

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;         ///< exponential fog, per world unit
    float fogStartDistance = 0.0f;    ///< linear fog starts here, world units
    float fogEndDistance = 300.0f;    ///< and is full here
    std::string customReflection;     ///< name of the reflection image; "" for none
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    /// The current engine's settings.
    static RenderSettings& Current();
};

}  // namespace sniper
