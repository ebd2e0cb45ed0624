#pragma once
// The automatic player's way through "Menu Scene" in a career (`sniper play`, `--career`,
// the script's "auto career"): it goes where a person goes to play on, one tap at a time
// with a moment to read the screen between taps.
//
//  - first the pop-ups in the way are closed: a purchase confirmation, the video offer, the
//    quit question, the in-house promotion (once its close button shows), a mode unlock or
//    a finished mode, and the too-weak-gun warning (played anyway: the missions can be won
//    with the starting rifle);
//  - the main menu: PLAY; the gun selection: EQUIP (or the sniper tab first when the gun
//    shown is not owned); the mode selection: the current mode's tab, then its PLAY;
//  - the level selection: PLAY on the mission it selects, which is the mode's newest.
// Back from a mission the menu opens on the level selection with the next mission
// selected, so a career plays the missions in order. A career plays the campaign, then
// brave heart, then arcade (the complete panel's Next moves it on); a mode finished, its
// list is left for the mode selection and the next mode with missions left, and once all
// three are finished the zombie game, which the automatic player plays again and again.
//
// Lines it says: "auto: menu: " + what it taps.

#include <string>

#include "app/auto/ArsenalChores.h"
#include "platform/object/Ref.h"

namespace sniper {

class GameObject;
class MainMenu;
class UIManager;

class MenuWalk {
public:
    static constexpr float kSettleSeconds = 1.0f;  ///< looking at a new screen before the first tap
    static constexpr float kTapGap = 0.6f;         ///< game seconds between two taps
    static constexpr const char* kMenuScene = "Menu Scene";

    /// One frame of the walk; does nothing outside the menu scene.
    void Step();
    /// A mission given up: leaves it by the fail panel's Home button when it shows.
    static bool LeaveMission(UIManager& hud);

    /// The mode the career plays now (`mode_selection_script` numbers).
    static int ModeToPlay();

private:
    /// Taps `button` next frame and says so; true when there was one.
    bool TapNow(GameObject* button, const std::string& what);
    bool ClosePopUps();
    bool WalkForward();
    bool ChooseMode(GameObject* modes);

    Ref<MainMenu> visit_;  // the menu of this visit: a new one is a new visit
    ArsenalChores chores_;  // the daily reward and the upgrades the next mission asks for
    double nextTapAt_ = 0;
    int tabShown_ = 0;          // the mode-selection tab tapped last in this visit
    bool snipersShown_ = false; // the sniper tab was opened in this visit
};

}  // namespace sniper
