#pragma once
// A play button that moves on to the next scene of the build order when pressed.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameManager_Menu : public Component {
public:
    /// Loads the scene after the active one in build order (nothing after the last).
    void Play_btn();

    static void Reflect(ClassBuilder<GameManager_Menu>& c) { c.Method("Play_btn", &GameManager_Menu::Play_btn); }
};

}  // namespace sniper
