#pragma once
// The automatic player's errands in "Menu Scene" between missions, done as a person does
// them, one tap at a time: it claims the daily reward when a day slot is due (opening the
// strip from the main menu, once a visit), and when the next mission asks for more power
// than the equipped gun has and the coins cover the next level, it goes from the
// too-weak-gun warning to the upgrade screen and buys levels until the gun is strong
// enough or the coins run out, then goes back to play.
//
// The menu walk asks it first, each time it is ready for a tap.
//
// Lines it says: "auto: menu: " + what it taps.

#include <string>

#include "platform/object/Ref.h"

namespace sniper {

class GameObject;
class MainMenu;
class DailyReward;
class GunUpgrades;

class ArsenalChores {
public:
    /// One look at the menu; true when it tapped something (the walk then waits).
    bool Step();

    /// The equipped gun's damage is below what the selected mission of the current mode
    /// recommends.
    static bool NextMissionNeedsMorePower();
    /// The equipped gun is below the top level and the coins cover its next level.
    static bool NextLevelAffordable();
    /// A slot of this week's strip is due and unclaimed.
    static bool DailyRewardDue();

private:
    bool ClaimDailyReward(MainMenu& menu);
    bool UpgradeForTheMission(MainMenu& menu);
    bool UpgradeScreen(MainMenu& menu, GunUpgrades& screen);
    static bool TapNow(GameObject* button, const std::string& what);

    Ref<MainMenu> visit_;        // the menu of this visit
    bool rewardLooked_ = false;  // the strip was opened in this visit
    bool confirmed_ = false;     // a level was paid; the confirmation is to be closed
};

}  // namespace sniper
