#pragma once
// Two class-wide values the counter and the complete panel need from other folders: the
// current play mode and the menu's opening flag.

#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"

namespace sniper::missionlinks {

inline constexpr int kZombieMode = 3;

/// The current play mode: 0 campaign, 1 arcade, 2 brave heart, 3 zombie.
inline int CurrentGameMode() {
    return mode_selection_script::game_mode_number;
}

/// The next visit of the menu opens on the main menu panel.
inline void OpenMenuOnMainPanel() {
    MainMenu::menuPanel = true;
}

}  // namespace sniper::missionlinks
