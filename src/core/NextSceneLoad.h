#pragma once
// Moves on to the next scene of the build order a designer-set time after it first runs.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class NextSceneLoad : public Component {
public:
    float timeToLoad = 0.0f;  ///< seconds (game time) before the next scene loads

    /// Schedules LoadNextScene after `timeToLoad`.
    void Start() override;
    /// Loads the scene after the active one in build order (nothing after the last).
    void LoadNextScene();

    static void Reflect(ClassBuilder<NextSceneLoad>& c) {
        c.Field("timeToLoad", &NextSceneLoad::timeToLoad).Method("LoadNextScene", &NextSceneLoad::LoadNextScene);
    }
};

/// Loads the scene after the active one in build order; false when it is the last.
bool LoadNextSceneInBuild();

}  // namespace sniper
