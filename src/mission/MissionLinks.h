#pragma once
// Two class-wide values the counter and the complete panel need from other folders: the
// current play mode and the menu's opening flag. Class-wide values cannot be reached by
// name, so they are used directly as soon as their classes are part of the build.

#if __has_include("core/mode_selection_script.h")
#include "core/mode_selection_script.h"
#define SNIPER_HAS_MODE_SELECTION 1
#endif
#if __has_include("frontend/MainMenu.h")
#include "frontend/MainMenu.h"
#define SNIPER_HAS_MAIN_MENU 1
#endif

namespace sniper::missionlinks {

inline constexpr int kZombieMode = 3;

/// The current play mode: 0 campaign, 1 arcade, 2 brave heart, 3 zombie.
inline int CurrentGameMode() {
#ifdef SNIPER_HAS_MODE_SELECTION
    return mode_selection_script::game_mode_number;
#else
    return 0;  // a new process plays the campaign until a mode is chosen
#endif
}

/// The next visit of the menu opens on the main menu panel.
inline void OpenMenuOnMainPanel() {
#ifdef SNIPER_HAS_MAIN_MENU
    MainMenu::menuPanel = true;
#endif
}

}  // namespace sniper::missionlinks
