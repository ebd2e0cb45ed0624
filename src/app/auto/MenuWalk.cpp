#include "app/auto/MenuWalk.h"

#include <optional>

#include "app/auto/Buttons.h"
#include "core/GameProgress.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "frontend/MyLevelSelection.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sniper {

namespace {

using Modes = mode_selection_script;

using autoplay::ButtonRunning;
using autoplay::Shown;

int TabOf(int mode) {
    switch (mode) {
        case Modes::kArcade: return Modes::kArcadeTab;
        case Modes::kBraveHeart: return Modes::kBraveHeartTab;
        case Modes::kZombie: return Modes::kZombieTab;
        default: return Modes::kCampaignTab;
    }
}

const char* PlayHandlerOf(int mode) {
    switch (mode) {
        case Modes::kArcade: return "open_arcade_mode_fun";
        case Modes::kBraveHeart: return "open_brave_mode_fun";
        case Modes::kZombie: return "open_zombie_mode_fun";
        default: return "open_campaign_mode_fun";
    }
}

// A mode is finished once its last mission has been won: its progress went past that
// mission, or the level selection has noted it (and then holds the progress at it).
bool Finished(int mode) {
    StoredSettings& prefs = Prefs();
    switch (mode) {
        case Modes::kCampaign: {
            const MyLevelSelection* levels = MyLevelSelection::instance.get();
            return prefs.GetInt(keys::AllLevel_Completed_campain) > 0 ||
                   (levels && prefs.GetInt(keys::level_complete) >= levels->totalCampaignLevels);
        }
        case Modes::kBraveHeart:
            return prefs.GetInt(keys::AllLevel_Completed_brave) > 0 ||
                   prefs.GetInt(keys::level_complete_brave) > progress::kBraveProgressMax;
        case Modes::kArcade:
            return prefs.GetInt(keys::AllLevel_Completed_arcade) > 0 ||
                   prefs.GetInt(keys::level_complete_arcade) > progress::kArcadeProgressMax;
        default: return false;  // the zombie game has no last mission
    }
}

bool Open(int mode) {
    switch (mode) {
        case Modes::kBraveHeart: return Prefs().GetInt(keys::mode_brave_heart_lock) == 1;
        case Modes::kArcade: return Prefs().GetInt(keys::mode_arcade_lock) == 1;
        default: return true;
    }
}

}  // namespace

int MenuWalk::ModeToPlay() {
    // The mode the menu is on while it has missions left; once it is finished, the first
    // open one with missions left in the career's order, and zombie mode after them all.
    const int current = Modes::game_mode_number;
    if (current != Modes::kZombie && !Finished(current)) return current;
    for (int mode : {Modes::kCampaign, Modes::kBraveHeart, Modes::kArcade})
        if (Open(mode) && !Finished(mode)) return mode;
    return Modes::kZombie;
}

void MenuWalk::Step() {
    MainMenu* menu = MainMenu::instance.get();
    if (!menu || Scenes().activeSceneName() != kMenuScene) return;
    if (visit_.get() != menu) {
        // A person looks at the screen a moment before the first tap.
        visit_ = Ref<MainMenu>(menu);
        nextTapAt_ = Time::time() + kSettleSeconds;
        tabShown_ = 0;
        snipersShown_ = false;
    }
    if (Time::time() < nextTapAt_) return;
    if (Shown(MainMenu::instance->loading_panel.get())) return;  // a mission is on its way
    // Leaving a finished mode, nothing is bought for the mission its list still shows.
    const bool movingOn = ModeToPlay() != Modes::game_mode_number;
    if ((!movingOn && chores_.Step()) || ClosePopUps() || WalkForward()) nextTapAt_ = Time::time() + kTapGap;
}

bool MenuWalk::TapNow(GameObject* button, const std::string& what) {
    if (!button) return false;
    Log("auto: menu: " + what);
    CurrentInput().Queue([ref = Ref<GameObject>(button)] {
        if (ref) Input::Tap(ref.get());
    });
    return true;
}

bool MenuWalk::ClosePopUps() {
    MainMenu& menu = *MainMenu::instance;
    struct PopUp {
        GameObject* within;
        const char* handler;
        const char* what;
    };
    const PopUp popUps[] = {
        {menu.gunSelectionPanel.get(), "CloseItemReceived", "close the purchase"},
        {menu.gunSelectionPanel.get(), "Close", "close the video offer"},
        {menu.QuitPanel.get(), "CloseQuit", "stay in the game"},
        {menu.LevelSelection.get(), "off_for_Above_fun", "close the promotion"},
        {menu.LevelSelection.get(), "CloseUnlockPrompt", "close the unlock news"},
        {menu.LevelSelection.get(), "ClosePlayOtherModePrompt", "close the finished-mode news"},
        {menu.LevelSelection.get(), "ClosePopUp", "play on with the gun as it is"},
    };
    for (const PopUp& p : popUps)
        if (TapNow(ButtonRunning(p.within, p.handler), p.what)) return true;
    return false;
}

bool MenuWalk::WalkForward() {
    MainMenu& menu = *MainMenu::instance;
    if (MyLevelSelection* levels = MyLevelSelection::instance.get(); levels && Shown(menu.LevelSelection.get())) {
        // A finished mode's list only offers missions already won: on to another mode.
        if (ModeToPlay() != Modes::game_mode_number)
            return TapNow(ButtonRunning(menu.LevelSelection.get(), "Goto_mode_selection"), "choose another mode");
        // The list opens on the mode's newest mission a moment after it shows.
        const std::string mission = levels->mission_names_text ? levels->mission_names_text->text() : "";
        if (mission.empty()) return false;
        return TapNow(ButtonRunning(menu.LevelSelection.get(), "game_play_1"), "play " + mission);
    }
    if (Shown(menu.mode_selection_panel.get())) return ChooseMode(menu.mode_selection_panel.get());
    if (Shown(menu.gunSelectionPanel.get())) {
        if (TapNow(ButtonRunning(menu.gunSelectionPanel.get(), "Equip"), "equip the gun")) return true;
        if (snipersShown_) return false;  // no gun of its own to equip: nothing more to try
        snipersShown_ = true;
        return TapNow(ButtonRunning(menu.gunSelectionPanel.get(), "guns_catagory_fun", 0), "show the snipers");
    }
    if (Shown(menu.mainMenuPanel.get()))
        return TapNow(ButtonRunning(menu.mainMenuPanel.get(), "ChangePanel"), "play");
    return false;
}

bool MenuWalk::ChooseMode(GameObject* modes) {
    const int mode = ModeToPlay();
    const int tab = TabOf(mode);
    mode_selection_script* panel = mode_selection_script::instance.get();
    if (panel && panel->store_modeNumber != tab && tabShown_ != tab) {
        tabShown_ = tab;
        return TapNow(ButtonRunning(modes, "change_color", tab), "show the mode's tab");
    }
    return TapNow(ButtonRunning(modes, PlayHandlerOf(mode)), "play the mode");
}

bool MenuWalk::LeaveMission(UIManager& hud) {
    GameObject* home = hud.homeBtn.get();
    Button* button = home ? home->GetComponent<Button>() : nullptr;
    if (!button || !button->IsClickable()) return false;
    Log("auto: menu: home");
    CurrentInput().Queue([ref = Ref<GameObject>(home)] {
        if (ref) Input::Tap(ref.get());
    });
    return true;
}

}  // namespace sniper
