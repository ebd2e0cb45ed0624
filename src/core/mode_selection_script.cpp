/*
 * Runs the mode tabs and sends the player on to the chosen mode. Locks and progress are read from
 * Prefs() again on each call, so a redraw picks up whatever the store holds by then. change_color
 * redraws tabs, panels and percentages, while modes_locking_check handles locked buttons, video
 * offers and badges; both rely on store_modeNumber for the open tab. The open methods set the
 * process-wide game_mode_number, then go through OpenLevelList or, for zombie mode, a delayed
 * scene load. Tab numbers and mode numbers differ: zombie is tab 2 but mode 3.
 */
#include "core/mode_selection_script.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "ads/_ads_manager.h"
#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "frontend/MainMenu.h"
#include "frontend/MyLevelSelection.h"
#include "mission/SoundControllerGamePlay.h"
#include "platform/audio/AudioListener.h"
#include "platform/camera/RenderSettings.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/scene/SceneManager.h"

SNIPER_COMPONENT(sniper::mode_selection_script)

namespace sniper {

namespace {

// A null object is skipped, so one unassigned reference does not stop the rest of a refresh.
void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void PlayClickSound() {
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->PlayClickSound();
}

/// The menu's panel switch to its level selection.
void ShowMenuLevelSelection() {
    if (MainMenu* menu = MainMenu::instance.get()) menu->ChangePanel(menu->LevelSelection.get());
}

// --- the looks of a tab ------------------------------------------------------------------

enum Look { kSelected = 0, kNormal = 1, kLocked = 2 };

// A look whose child does not exist is skipped: on a tab with two children, kLocked (2) fails the
// size check and nothing changes.
void SetLook(const Ref<GameObject>& tab, int child, bool on) {
    if (!tab) return;
    Transform* t = tab->transform();
    if (child < static_cast<int>(t->children().size())) t->children()[child]->gameObject()->SetActive(on);
}

/// A lockable mode's tab at rest: the locked look while its key is 0, the normal look
/// once it is 1; any other value leaves the tab as it is.
void ShowRestingLook(const Ref<GameObject>& tab, int unlockKey) {
    if (unlockKey == 0) {
        SetLook(tab, kSelected, false);
        SetLook(tab, kNormal, false);
        SetLook(tab, kLocked, true);
    } else if (unlockKey == 1) {
        SetLook(tab, kSelected, false);
        SetLook(tab, kNormal, true);
        SetLook(tab, kLocked, false);
    }
}

// The text carries a truncated whole percentage and the bar the plain fraction: 17 of 34 gives "50
// % COMPLETED" and a fill of 0.5. Without the float casts the bar would stay at 0 until progress
// reached full. full must not be 0 here; the callers pass fixed positive constants.
void ShowProgress(int progress, int full, const Ref<Image>& bar, const Ref<Text>& text, const Ref<Text>& side) {
    const std::string shown = mode_selection_script::PercentText(mode_selection_script::PercentCompleted(progress, full));
    if (text) text->SetText(shown);
    if (side) side->SetText(shown);
    if (bar) bar->SetFillAmount(static_cast<float>(progress) / static_cast<float>(full));
}

/// 0 locked, 1 unlocked, as stored.
int UnlockKey(keys::Key key) { return Prefs().GetInt(key); }

/// The in-house promotion of the level selection, once per launch.
void ShowLevelListPromotionOnce() {
    // One key serves the campaign, arcade and brave-heart buttons, so whichever gets here first
    // uses up the showing for all three.
    if (Prefs().GetInt(keys::ad_lvlsec_val) != 0) return;
    Prefs().SetInt(keys::ad_lvlsec_val, 1);
    if (MyLevelSelection* levels = MyLevelSelection::instance.get()) levels->show_ad_lvlsec_fun();
}

}  // namespace

// --- lifecycle ------------------------------------------------------------------------

void mode_selection_script::Awake() {
    // Published as soon as the panel first exists, so that a screen which has just shown
    // the panel (the level selection's mode buttons) can pick its tab in the same step.
    instance = this;
}

// change_color goes first so that store_modeNumber already names the campaign tab when the lock
// check compares tabs against it. The lock check also plays the click, so each showing of the
// panel clicks.
void mode_selection_script::OnEnable() {
    change_color(kCampaignTab);
    modes_locking_check();
}

// Clears the shared reference only if it still points here; a newer panel that has published
// itself in Awake keeps its place.
void mode_selection_script::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// --- tabs, percentages, locks -------------------------------------------------------------

void mode_selection_script::change_color(int tab) {
    store_modeNumber = tab;
    Side_prcent_show();

    // All panels go off before one comes on, so at most one is visible; an unknown tab number
    // leaves them all hidden.
    SetActive(Locked_Anim, false);
    SetActive(campaign_main_panel, false);
    SetActive(zombie_main_panel, false);
    SetActive(arcade_main_panel, false);
    SetActive(brave_main_panel, false);
    // Campaign has no lock key, so its tab is put to rest directly instead of through
    // ShowRestingLook.
    SetLook(campaign_main_btn, kSelected, false);
    SetLook(campaign_main_btn, kNormal, true);

    const int brave = UnlockKey(keys::mode_brave_heart_lock);
    const int arcade = UnlockKey(keys::mode_arcade_lock);
    const int zombie = UnlockKey(keys::mode_zombie_lock);
    ShowRestingLook(brave_heart_main_btn, brave);
    ShowRestingLook(arcade_main_btn, arcade);
    ShowRestingLook(zombie_main_btn, zombie);

    // Leaves the locked child alone, so it must run after the resting looks. With arcade's key at
    // 0, tab 4 ends with children 0 and 2 on, child 1 off, and Locked_Anim over the arcade panel.
    auto select = [this](const Ref<GameObject>& button, const Ref<GameObject>& panel, bool locked) {
        SetLook(button, kSelected, true);
        SetLook(button, kNormal, false);
        SetActive(panel, true);
        if (locked) SetActive(Locked_Anim, true);
    };
    switch (tab) {
        case kCampaignTab: select(campaign_main_btn, campaign_main_panel, false); break;
        case kZombieTab: select(zombie_main_btn, zombie_main_panel, zombie == 0); break;
        case kBraveHeartTab: select(brave_heart_main_btn, brave_main_panel, brave == 0); break;
        case kArcadeTab: select(arcade_main_btn, arcade_main_panel, arcade == 0); break;
        default: break;
    }
}

// Multiplies in 64 bits because progress * 100 would overflow an int above 21,474,836. Division
// drops the fraction: 18 of 34 is 1800 / 34, shown as 52. The clamp holds progress past full at
// 100 and negative progress at 0.
int mode_selection_script::PercentCompleted(int progress, int full) {
    if (full <= 0) return 0;
    const std::int64_t percent = static_cast<std::int64_t>(progress) * 100 / full;
    return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
}

std::string mode_selection_script::PercentText(int percent) { return std::to_string(percent) + " % COMPLETED"; }

void mode_selection_script::Side_prcent_show() {
    levelCompleted_Campain = Prefs().GetInt(keys::level_complete);
    levelcompleted_braveheart = Prefs().GetInt(keys::level_complete_brave);
    levelCompleted_arcade = Prefs().GetInt(keys::level_complete_arcade);
    ShowProgress(levelCompleted_Campain, kCampaignFullProgress, parcentage_bar_campain, parcentage_text_campain,
                 Side_percent_campain);
    ShowProgress(levelcompleted_braveheart, kBraveFullProgress, parcentage_bar_braveheart,
                 parcentage_text_braveheart, Side_percent_braveheart);
    ShowProgress(levelCompleted_arcade, kArcadeFullProgress, parcentage_bar_arcade, parcetage_text_arcade,
                 Side_percent_arcade);
}

void mode_selection_script::modes_locking_check() {
    auto refresh = [](keys::Key key, const Ref<GameObject>& lockedBtn, const Ref<GameObject>& videoBtn,
                      const Ref<GameObject>& badge) {
        const int unlocked = UnlockKey(key);
        // Same rule as the tab looks: a stored value other than 0 or 1 leaves the buttons and
        // badge as they are.
        if (unlocked != 0 && unlocked != 1) return;
        SetActive(lockedBtn, unlocked == 0);
        SetActive(videoBtn, unlocked == 0);
        SetActive(badge, unlocked == 1);
    };
    refresh(keys::mode_zombie_lock, zombie_mode_locked_btn, zombieModeVideoBtn, zombie_badge);
    refresh(keys::mode_brave_heart_lock, brave_mode_locked_btn, braveModeVideoBtn, brave_badge);
    refresh(keys::mode_arcade_lock, arcade_mode_locked_btn, arcadeModeVideoBtn, arcade_badge);
    RefreshUnlockedTabLooks();
    PlayClickSound();
}

void mode_selection_script::RefreshUnlockedTabLooks() {
    // A mode unlocked while the panel is open (by its video) loses its locked look at once;
    // the tab keeps being the selected one if it was.
    auto refresh = [this](keys::Key key, const Ref<GameObject>& tab, int tabNumber) {
        if (UnlockKey(key) != 1) return;
        SetLook(tab, kLocked, false);
        // The open tab already shows its selected look; switching child 1 on as well would show
        // both at once.
        if (store_modeNumber != tabNumber) SetLook(tab, kNormal, true);
    };
    refresh(keys::mode_zombie_lock, zombie_main_btn, kZombieTab);
    refresh(keys::mode_brave_heart_lock, brave_heart_main_btn, kBraveHeartTab);
    refresh(keys::mode_arcade_lock, arcade_main_btn, kArcadeTab);
}

// --- opening a mode -------------------------------------------------------------------------

void mode_selection_script::OpenLevelList(int mode) {
    // The panel switch comes before the instance lookup, so a level selection that publishes
    // itself on first showing can be found.
    ShowMenuLevelSelection();
    MyLevelSelection* levels = MyLevelSelection::instance.get();
    if (!levels) return;
    SetActive(levels->campaign_mode_panel.get(), mode == kCampaign);
    SetActive(levels->arcade_mode_panel.get(), mode == kArcade);
    SetActive(levels->brave_mode_panel.get(), mode == kBraveHeart);
}

void mode_selection_script::open_campaign_mode_fun() {
    // Set before the list opens, so code that runs as the level selection appears already reads
    // the new mode.
    game_mode_number = kCampaign;
    OpenLevelList(kCampaign);
    if (MyLevelSelection* levels = MyLevelSelection::instance.get()) {
        // Forget the highlighted missions so the lists are drawn afresh.
        levels->lastLevelCampaign = levels->lastLevelArcade = levels->lastLevelBrave = -1;
    }
    // Strictly above 11, so the promotion can first appear at progress 12.
    if (Prefs().GetInt(keys::level_complete) > kCampaignPromotionAfter) ShowLevelListPromotionOnce();
    Prefs().SetInt(keys::camp_start_hand, 1);
    PlayClickSound();
    PlayClickSound();
}

void mode_selection_script::open_arcade_mode_fun() {
    // While locked, a press only clicks: the current mode and the visible panel stay unchanged.
    if (UnlockKey(keys::mode_arcade_lock) == 1) {
        game_mode_number = kArcade;
        OpenLevelList(kArcade);
        ShowLevelListPromotionOnce();
    }
    PlayClickSound();
}

void mode_selection_script::open_brave_mode_fun() {
    if (UnlockKey(keys::mode_brave_heart_lock) == 1) {
        game_mode_number = kBraveHeart;
        OpenLevelList(kBraveHeart);
        ShowLevelListPromotionOnce();
    }
    PlayClickSound();
}

// Either condition is enough, so at campaign progress 10 zombie mode starts even with its key at 0
// and its tab still looking locked. The mode number changes before that test, whether or not the
// game starts.
void mode_selection_script::open_zombie_mode_fun() {
    game_mode_number = kZombie;
    if (Prefs().GetInt(keys::level_complete) > kZombiePlayableAfter || UnlockKey(keys::mode_zombie_lock) == 1)
        play_zombie_game();
    PlayClickSound();
}

void mode_selection_script::play_zombie_game() {
    RenderSettings::Current().fog = false;
    if (MainMenu::instance) SetActive(MainMenu::instance->loading_panel.get(), true);
    // Mutes only at exactly full volume, the same condition the stored sound setting documents for
    // muting and unmuting.
    if (Prefs().GetFloat(keys::sound) == 1.0f) AudioListener::SetVolume(0.0f);
    StopAllRoutines();
    // Must be set before the delay runs out, since loading_delay takes the scene from this field
    // 1.5 seconds later. The method is passed by name, so renaming it means changing the string
    // too.
    _scene_name = kZombieScene;
    Invoke("loading_delay", kZombieLoadDelay);
}

void mode_selection_script::loading_delay() {
    StopAllRoutines();
    Scenes().LoadScene(_scene_name);
    adrequests::HideBanners();
}

// --- rewarded unlock and promotion ---------------------------------------------------------

void mode_selection_script::VideoUnlockMode(int val) {
    // Only requests the video; this class reads the lock keys but never writes them, so the panel
    // changes once the key is 1 and a refresh runs.
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(val + kVideoUnlockCodeBase);
}

void mode_selection_script::openCrossPromoLinks(int index) {
    // The negative test and the cast keep the comparison signed; with an empty list even index 0
    // is refused.
    if (index < 0 || index >= static_cast<int>(CrossPromoLinks.size())) return;
    if (OperatingSystem* os = OperatingSystem::Get()) os->OpenURL(CrossPromoLinks[index]);
}

}  // namespace sniper
