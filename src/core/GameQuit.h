#pragma once
// The quit scene's one component: hides the banners and closes the application a second
// after the scene starts.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameQuit : public Component {
public:
    static constexpr float kQuitDelay = 1.0f;  ///< seconds before the application closes

    /// Hides all banners and schedules QuitDelay.
    void Start() override;
    /// Closes the application.
    void QuitDelay();

    static void Reflect(ClassBuilder<GameQuit>& c) { c.Method("QuitDelay", &GameQuit::QuitDelay); }
};

}  // namespace sniper
