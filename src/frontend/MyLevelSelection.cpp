/*
 * Lists the missions of the campaign, arcade and brave-heart modes, lets the player pick one and
 * starts it. Level_number is the centre: it stores the selection, moves the description and the
 * highlight, then has gun_upgdrade_buy_popup refresh finalGunIndex and compare the gun's damage
 * with what the mission needs. game_play_1 makes that gun the current one, picks the scene and has
 * loading_delay load it a little later. Mode::game_mode_number decides which list Level_number
 * works on. Progress, unlocks and prompts already shown are kept in Prefs, and Start clamps the
 * progress before drawing the buttons.
 */
#include "frontend/MyLevelSelection.h"

#include <algorithm>

#include "ads/_ads_manager.h"
#include "arsenal/GlobalManager.h"
#include "arsenal/GunCatalogue.h"
#include "arsenal/GunSelection.h"
#include "core/AdRequests.h"
#include "core/GameProgress.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "frontend/ScrollViewFocusFunctions.h"
#include "levels/AnimatedText_arcade.h"
#include "levels/AnimatedText_brave.h"
#include "levels/AnimatedText_campaign.h"
#include "mission/SoundControllerGamePlay.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/camera/RenderSettings.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

SNIPER_COMPONENT(sniper::MyLevelSelection)

namespace sniper {

namespace {

using Mode = mode_selection_script;

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Null when the object is unset or has too few children, so callers can chain lookups. Children
// are found by position: on a mission button 0 shows when it is open, 1 marks the place of the
// description and 2 shows when it is locked; on the promotion panel 0 is the picture and 1 the
// close button. Reordering them in the scene breaks this.
GameObject* Child(GameObject* go, int i) {
    if (!go) return nullptr;
    const auto& children = go->transform()->children();
    return i < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(i)]->gameObject() : nullptr;
}

bool Listed(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The highest open mission, counted from 0: a progress of 2 means missions 0, 1 and 2 can be
// played.
int Progress(int mode) { return Prefs().GetInt(keys::ProgressKey(mode)); }

int Selected(int mode) { return Prefs().GetInt(keys::SelectedKey(mode)); }

// A range test, so the mode constants from kCampaign to kBraveHeart must be just those with a
// mission list here.
bool Playable(int mode) { return mode >= Mode::kCampaign && mode <= Mode::kBraveHeart; }

/// The picture of the gun stored under a gun type's key.
SpriteRef PictureOfStoredGun(keys::Key typeKey) {
    // Two steps: the type's key holds a gun index, and that index picks the picture.
    return GlobalManager::Instance()->GunSprite(Prefs().GetInt(typeKey));
}

void OpenAddress(const std::vector<std::string>& links, int i) {
    // The index may come from a picture list or straight from a button, so one without a matching
    // or filled-in link is ignored.
    if (i < 0 || i >= static_cast<int>(links.size()) || links[static_cast<std::size_t>(i)].empty()) return;
    if (OperatingSystem* os = OperatingSystem::Get()) os->OpenURL(links[static_cast<std::size_t>(i)]);
}

/// Hands the description panel's statement of the mode the selected mission (0-based).
void ShowStatement(GameObject* panel, int mode, int n) {
    if (!panel) return;
    ModeStatementText* statement = nullptr;
    // Each mode has its own statement component on its panel. With another mode, or without the
    // component, the pointer stays null and the text is left as it was.
    switch (mode) {
        case Mode::kCampaign: statement = panel->GetComponent<AnimatedText_campaign>(); break;
        case Mode::kArcade: statement = panel->GetComponent<AnimatedText_arcade>(); break;
        case Mode::kBraveHeart: statement = panel->GetComponent<AnimatedText_brave>(); break;
        default: break;
    }
    if (statement) statement->mission_heading(n);
}

}  // namespace

// Besides binding scene data and buttons, this holds the names "loading_delay" and
// "ShowPromotionClose" that Invoke is given below; they have to be renamed together.
void MyLevelSelection::Reflect(ClassBuilder<MyLevelSelection>& c) {
    using L = MyLevelSelection;
    c.Field("Buttons_campain", &L::Buttons_campain)
        .Field("Buttons_Arcade", &L::Buttons_Arcade)
        .Field("Buttons_brave", &L::Buttons_brave)
        .Field("Mission_Names_campain", &L::Mission_Names_campain)
        .Field("Mission_Names_Arcade", &L::Mission_Names_Arcade)
        .Field("Mission_Names_brave", &L::Mission_Names_brave)
        .Field("description_panel_campain", &L::description_panel_campain)
        .Field("description_panel_arcade", &L::description_panel_arcade)
        .Field("description_panel_brave", &L::description_panel_brave)
        .Field("campaign_mode_panel", &L::campaign_mode_panel)
        .Field("arcade_mode_panel", &L::arcade_mode_panel)
        .Field("brave_mode_panel", &L::brave_mode_panel)
        .Field("campaign_ScrollRect", &L::campaign_ScrollRect)
        .Field("arcade_ScrollRect", &L::arcade_ScrollRect)
        .Field("brave_ScrollRect", &L::brave_ScrollRect)
        .Field("lock_image", &L::lock_image)
        .Field("Unlocked_image", &L::Unlocked_image)
        .Field("mission_names_text", &L::mission_names_text)
        .Field("gun_name_text", &L::gun_name_text)
        .Field("GunImage", &L::GunImage)
        .Field("sniperLevels", &L::sniperLevels)
        .Field("assaultLevels", &L::assaultLevels)
        .Field("lmgLevels", &L::lmgLevels)
        .Field("gunPowerCampaign", &L::gunPowerCampaign)
        .Field("gunPowerArcade", &L::gunPowerArcade)
        .Field("gunPowerBraveHeart", &L::gunPowerBraveHeart)
        .Field("gun_current_power_text", &L::gun_current_power_text)
        .Field("gun_required_power_text", &L::gun_required_power_text)
        .Field("gun_current_power_text_in_popup", &L::gun_current_power_text_in_popup)
        .Field("gun_required_power_text_in_popup", &L::gun_required_power_text_in_popup)
        .Field("pop_up_panel_parent", &L::pop_up_panel_parent)
        .Field("tutorial_upgrade_gun", &L::tutorial_upgrade_gun)
        .Field("modes_unlock_prmt_panel", &L::modes_unlock_prmt_panel)
        .Field("icon_unlock_prompt_pnl", &L::icon_unlock_prompt_pnl)
        .Field("locked_img_heading_text", &L::locked_img_heading_text)
        .Field("braveheartUnlockIcon", &L::braveheartUnlockIcon)
        .Field("arcadeUnlockIcon", &L::arcadeUnlockIcon)
        .Field("zombieUnlockIcon", &L::zombieUnlockIcon)
        .Field("play_other_mode_Promt", &L::play_other_mode_Promt)
        .Field("campain_badge_completeMode", &L::campain_badge_completeMode)
        .Field("arcade_badge_completeMode", &L::arcade_badge_completeMode)
        .Field("braveheart_badge_completeMode", &L::braveheart_badge_completeMode)
        .Field("lvl_selct_ads", &L::lvl_selct_ads)
        .Field("lvl_select_ads_Sprites", &L::lvl_select_ads_Sprites)
        .Field("lvl_select_ads_links", &L::lvl_select_ads_links)
        .Field("Promotion_Icon_Links", &L::Promotion_Icon_Links)
        .Field("crossPromotionIcons_LevelSelection", &L::crossPromotionIcons_LevelSelection)
        .Field("levelSelectionTutorial", &L::levelSelectionTutorial)
        .Field("totalCampaignLevels", &L::totalCampaignLevels)
        .Field("lastLevelCampaign", &L::lastLevelCampaign)
        .Field("lastLevelArcade", &L::lastLevelArcade)
        .Field("lastLevelBrave", &L::lastLevelBrave)
        .Field("finalGunIndex", &L::finalGunIndex)
        .Field("count", &L::count)
        .Field("full_screen_inhouse_ad_bool", &L::full_screen_inhouse_ad_bool)
        .Field("_scene_name", &L::_scene_name)
        .Method("Level_number", &L::Level_number)
        .Method("game_play_1", &L::game_play_1)
        .Method("loading_delay", &L::loading_delay)
        .Method("Goto_mode_selection", &L::Goto_mode_selection)
        .Method("open_arcade_mode_fun", &L::open_arcade_mode_fun)
        .Method("open_brave_mode_fun", &L::open_brave_mode_fun)
        .Method("open_zombie_mode_fun", &L::open_zombie_mode_fun)
        .Method("upgrade_from_levelselection", &L::upgrade_from_levelselection)
        .Method("gunselection_from_levelselection", &L::gunselection_from_levelselection)
        .Method("open_campaign_mode_fun_return", &L::open_campaign_mode_fun_return)
        .Method("open_arcade_mode_fun_return", &L::open_arcade_mode_fun_return)
        .Method("open_brave_mode_fun_return", &L::open_brave_mode_fun_return)
        .Method("show_ad_lvlsec_fun", &L::show_ad_lvlsec_fun)
        .Method("off_for_Above_fun", &L::off_for_Above_fun)
        .Method("open_CrossPromo_links", &L::open_CrossPromo_links)
        .Method("Promotion_icons_links", &L::Promotion_icons_links)
        .Method("modes_levels_locking_check", &L::modes_levels_locking_check)
        .Method("campaign_levels_btns_Ui_work", &L::campaign_levels_btns_Ui_work)
        .Method("arcade_levels_btns_Ui_work", &L::arcade_levels_btns_Ui_work)
        .Method("brave_levels_btns_Ui_work", &L::brave_levels_btns_Ui_work)
        .Method("gun_upgdrade_buy_popup", &L::gun_upgdrade_buy_popup)
        .Method("GetGunDataForCurrentLevel", &L::GetGunDataForCurrentLevel)
        .Method("ShowSmallBanner", &L::ShowSmallBanner)
        .Method("ShowAdLoadingOnReCession", &L::ShowAdLoadingOnReCession)
        .Method("DisableLoadingPanel", &L::DisableLoadingPanel)
        .Method("ShowPromotionClose", &L::ShowPromotionClose)
        .Method("CloseUnlockPrompt", &L::CloseUnlockPrompt)
        .Method("ClosePlayOtherModePrompt", &L::ClosePlayOtherModePrompt)
        .Method("ClosePopUp", &L::ClosePopUp);
}

// --- lifecycle ------------------------------------------------------------------------

void MyLevelSelection::Awake() {
    instance = this;
    // -1 means nothing has been selected in this visit. It differs from any clamped index, so the
    // first Level_number of a mode does the full update. The three are also reflected fields, and
    // this overrides whatever the scene set.
    lastLevelCampaign = lastLevelArcade = lastLevelBrave = -1;
}

void MyLevelSelection::OnDestroy() {
    // A newer instance may have taken over the entry in its Awake; clearing it blindly would
    // unpublish that one.
    if (instance.get() == this) instance.reset();
}

void MyLevelSelection::Start() {
    // Has to run first: it needs the unclamped progress to recognise a finished mode, and the
    // lists below should draw the clamped one.
    ShowFinishedModes();
    switch (Mode::game_mode_number) {
        case Mode::kArcade: open_arcade_mode_fun_return(); break;
        case Mode::kBraveHeart: open_brave_mode_fun_return(); break;
        // Zombie has no mission list here, so no list is opened for it.
        case Mode::kZombie: break;
        default: open_campaign_mode_fun_return(); break;
    }
    modes_levels_locking_check();
    campaign_levels_btns_Ui_work();
    arcade_levels_btns_Ui_work();
    brave_levels_btns_Ui_work();
}

// Runs at each showing, not just the first, so coming back from the gun panel selects again and
// compares the gun's power anew.
void MyLevelSelection::OnEnable() { StartRoutine(OpenWithProgress()); }

Routine MyLevelSelection::OpenWithProgress() {
    co_await WaitForSeconds(kHighlightStep);
    if (GunImage) GunImage->SetSprite(GlobalManager::Instance()->GunSprite(Prefs().GetInt(keys::gun)));
    SetText(gun_name_text, GlobalManager::Instance()->mainGunProperties->gunName);
    // Moves the selection to the furthest open mission, replacing the stored one that ShowModeList
    // may have picked. Level_number clamps the value if progress runs past the last button.
    if (Playable(Mode::game_mode_number)) Level_number(Progress(Mode::game_mode_number));
}

// --- finished modes and unlocks -------------------------------------------------------------

void MyLevelSelection::ShowFinishedModes() {
    struct Finished {
        keys::Key progress, flag;
        int over, keep;
        // A reference to the member itself, so that its address can tell below which mode the
        // entry stands for.
        const Ref<GameObject>& badge;
    };
    const Finished modes[] = {
        {keys::level_complete, keys::AllLevel_Completed_campain, totalCampaignLevels - 1, totalCampaignLevels - 1,
         campain_badge_completeMode},
        {keys::level_complete_arcade, keys::AllLevel_Completed_arcade, progress::kArcadeProgressMax,
         progress::kArcadeProgressMax, arcade_badge_completeMode},
        {keys::level_complete_brave, keys::AllLevel_Completed_brave, progress::kBraveProgressMax,
         progress::kBraveProgressMax, braveheart_badge_completeMode},
    };
    for (const Finished& m : modes) {
        // Progress counts from 0, so passing the last index means the mode is finished: with 10
        // campaign missions the limit is 9, and a progress of 10 gets through.
        if (Prefs().GetInt(m.progress) <= m.over) continue;
        // The flag goes from 0 (not finished) to 1 (prompt due) to 2 (prompt shown). A newly
        // finished mode takes both steps in this pass; on later openings the flag is 2 and the
        // next test skips it.
        if (Prefs().GetInt(m.flag) == 0) Prefs().SetInt(m.flag, 1);
        if (Prefs().GetInt(m.flag) != 1) continue;
        // The first opening after the mode was finished tells the player to try another.
        Prefs().SetInt(m.flag, 2);
        SetActive(play_other_mode_Promt, true);
        // Comparing addresses switches on the badge of this mode and switches off the other two.
        // Should several modes finish before one opening, the last in the table keeps the badge.
        SetActive(campain_badge_completeMode, &m.badge == &campain_badge_completeMode);
        SetActive(arcade_badge_completeMode, &m.badge == &arcade_badge_completeMode);
        SetActive(braveheart_badge_completeMode, &m.badge == &braveheart_badge_completeMode);
    }
    // Progress stays inside the missions each mode has.
    progress::ClampModeProgress(totalCampaignLevels);
}

// In both lock keys 1 means unlocked, which is the value the open functions ask for. Storing it
// before the announcement makes each unlock show once. If both limits are passed in the same call,
// both modes open, but they share one prompt and the arcade heading and icon replace the
// brave-heart ones.
void MyLevelSelection::modes_levels_locking_check() {
    const int campaign = Prefs().GetInt(keys::level_complete);
    if (campaign > kBraveUnlockAfter && Prefs().GetInt(keys::mode_brave_heart_lock) == 0) {
        Prefs().SetInt(keys::mode_brave_heart_lock, 1);
        AnnounceUnlock("BRAVE HEART MISSION UNLOCKED", braveheartUnlockIcon);
    }
    if (campaign > kArcadeUnlockAfter && Prefs().GetInt(keys::mode_arcade_lock) == 0) {
        Prefs().SetInt(keys::mode_arcade_lock, 1);
        AnnounceUnlock("ARCADE MISSION UNLOCKED", arcadeUnlockIcon);
    }
}

void MyLevelSelection::AnnounceUnlock(const char* heading, const SpriteRef& icon) {
    SetActive(modes_unlock_prmt_panel, true);
    SetText(locked_img_heading_text, heading);
    SetActive(icon_unlock_prompt_pnl, true);
    if (icon_unlock_prompt_pnl)
        if (Image* picture = icon_unlock_prompt_pnl->GetComponent<Image>()) picture->SetSprite(icon);
}

// --- the lists ------------------------------------------------------------------------

const std::vector<Ref<GameObject>>& MyLevelSelection::ButtonsOf(int mode) const {
    // Static because the method returns a reference: a local empty list would be gone by the time
    // the caller read it.
    static const std::vector<Ref<GameObject>> kNone;
    switch (mode) {
        case Mode::kCampaign: return Buttons_campain;
        case Mode::kArcade: return Buttons_Arcade;
        case Mode::kBraveHeart: return Buttons_brave;
        default: return kNone;
    }
}

// Returns a reference so that Level_number can compare with the old index and then overwrite it in
// place. Modes other than arcade and brave heart share the campaign's entry.
int& MyLevelSelection::LastSelected(int mode) {
    return mode == Mode::kArcade ? lastLevelArcade : mode == Mode::kBraveHeart ? lastLevelBrave : lastLevelCampaign;
}

void MyLevelSelection::ShowModeList(int mode) {
    SetActive(campaign_mode_panel, mode == Mode::kCampaign);
    SetActive(arcade_mode_panel, mode == Mode::kArcade);
    SetActive(brave_mode_panel, mode == Mode::kBraveHeart);
    // Level_number takes the mode from Mode::game_mode_number and not from the argument, so the
    // two must already agree when a list is opened.
    Level_number(Selected(mode));
    if (MainMenu* menu = MainMenu::instance.get()) SetActive(menu->mode_selection_panel, false);
    gameObject()->SetActive(true);
}

void MyLevelSelection::open_campaign_mode_fun_return() {
    // The hint is for a player with no campaign progress who has not seen it yet. Raising the
    // stored count from 0 to 1 keeps it from coming back.
    if (Prefs().GetInt(keys::level_complete) <= 0 && Prefs().GetInt(keys::LevelSelectionTutorial) <= 0) {
        SetActive(levelSelectionTutorial, true);
        Prefs().SetInt(keys::LevelSelectionTutorial, Prefs().GetInt(keys::LevelSelectionTutorial) + 1);
        EngineAnalytics::Send("Campaign_select", {{"start", 1}});
    }
    ShowModeList(Mode::kCampaign);
    // The flag is shared by the three modes, so one promotion serves them all while it stays 1.
    // The campaign also waits until progress has passed a limit; the other two show it at their
    // first opening.
    if (Prefs().GetInt(keys::level_complete) > kCampaignPromotionAfter && Prefs().GetInt(keys::ad_lvlsec_val) == 0) {
        Prefs().SetInt(keys::ad_lvlsec_val, 1);
        show_ad_lvlsec_fun();
    }
}

void MyLevelSelection::open_arcade_mode_fun_return() {
    // Anything but 1 means still locked, and the call then leaves panels and selection untouched.
    if (Prefs().GetInt(keys::mode_arcade_lock) != 1) return;
    ShowModeList(Mode::kArcade);
    if (Prefs().GetInt(keys::ad_lvlsec_val) == 0) {
        Prefs().SetInt(keys::ad_lvlsec_val, 1);
        show_ad_lvlsec_fun();
    }
}

void MyLevelSelection::open_brave_mode_fun_return() {
    // The same guard as for arcade, with the brave-heart key.
    if (Prefs().GetInt(keys::mode_brave_heart_lock) != 1) return;
    ShowModeList(Mode::kBraveHeart);
    if (Prefs().GetInt(keys::ad_lvlsec_val) == 0) {
        Prefs().SetInt(keys::ad_lvlsec_val, 1);
        show_ad_lvlsec_fun();
    }
}

void MyLevelSelection::campaign_levels_btns_Ui_work() { DrawButtons(Mode::kCampaign); }
void MyLevelSelection::arcade_levels_btns_Ui_work() { DrawButtons(Mode::kArcade); }
void MyLevelSelection::brave_levels_btns_Ui_work() { DrawButtons(Mode::kBraveHeart); }

// Brings a mode's buttons into line with its progress and scrolls the list to the furthest open
// mission. It does not look at the current mode, so Start can draw all three lists in turn.
void MyLevelSelection::DrawButtons(int mode) {
    const std::vector<Ref<GameObject>>& buttons = ButtonsOf(mode);
    const int progress = Progress(mode);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        GameObject* button = buttons[static_cast<std::size_t>(i)].get();
        // An unset entry is skipped but keeps its place, because the position in the list is the
        // mission number.
        if (!button) continue;
        // With a progress of 2, buttons 0 to 2 are open and those from 3 on are locked. Picture,
        // interactability and the two child objects follow from this one value.
        const bool locked = progress < i;
        if (Image* face = button->GetComponent<Image>()) face->SetSprite(locked ? lock_image : Unlocked_image);
        if (Button* press = button->GetComponent<Button>()) press->SetInteractable(!locked);
        if (GameObject* open = Child(button, 0)) open->SetActive(!locked);
        if (GameObject* lock = Child(button, 2)) lock->SetActive(locked);
    }
    const Ref<ScrollRect>& list =
        mode == Mode::kArcade ? arcade_ScrollRect : mode == Mode::kBraveHeart ? brave_ScrollRect : campaign_ScrollRect;
    if (list && !buttons.empty()) {
        Canvas* canvas = list->gameObject()->GetComponent<Canvas>();
        // The list is moved while its canvas is off. A return added before the canvas is enabled
        // again would leave the list invisible.
        if (canvas) canvas->SetEnabled(false);
        // Keeps the focus on an existing button: with 10 buttons a progress of 12 gives 9, and a
        // negative one gives 0. The check for an empty list above keeps the upper limit from
        // falling to -1.
        const int focus = std::min(std::max(progress, 0), static_cast<int>(buttons.size()) - 1);
        ScrollViewFocusFunctions::FocusOnItem(list.get(), buttons[static_cast<std::size_t>(focus)].get());
        if (canvas) canvas->SetEnabled(true);
    }
}

// --- selecting a mission ------------------------------------------------------------------

void MyLevelSelection::Level_number(int n) {
    // Selects a mission of the current mode. A change of mission is stored, described and
    // highlighted; choosing the same one again only repeats the gun check, since the gun may have
    // changed in the meantime.
    const int mode = Mode::game_mode_number;
    const std::vector<Ref<GameObject>>& buttons = ButtonsOf(mode);
    // Covers modes without a list, and is needed for the next line: std::clamp is undefined when
    // its upper limit, here size minus one, lies below the lower.
    if (buttons.empty()) return;
    n = std::clamp(n, 0, static_cast<int>(buttons.size()) - 1);
    // A reference, so it still holds the previous mission until the assignment at the end of the
    // block. Moving that assignment up would switch off the highlight of the new button instead of
    // the old one.
    int& last = LastSelected(mode);
    if (n != last) {
        // Must be stored before gun_upgdrade_buy_popup, which reads the selection back from Prefs
        // to find the required power.
        Prefs().SetInt(keys::SelectedKey(mode), n);
        const Ref<GameObject>& description =
            mode == Mode::kArcade ? description_panel_arcade
                                  : mode == Mode::kBraveHeart ? description_panel_brave : description_panel_campain;
        if (last >= 0 && last < static_cast<int>(buttons.size()))
            StartRoutine(Highlight(buttons[static_cast<std::size_t>(last)], false));
        // The first selection of a visit too: the statement's own look-up of the selected
        // mission may come in the same frame, before the selection is stored.
        ShowStatement(description.get(), mode, n);
        PlaceDescription(mode, n);
        StartRoutine(Highlight(buttons[static_cast<std::size_t>(n)], true));
        const std::vector<std::string>& names =
            mode == Mode::kArcade ? Mission_Names_Arcade : mode == Mode::kBraveHeart ? Mission_Names_brave : Mission_Names_campain;
        if (n < static_cast<int>(names.size())) SetText(mission_names_text, names[static_cast<std::size_t>(n)]);
        last = n;
    }
    gun_upgdrade_buy_popup();
}

void MyLevelSelection::PlaceDescription(int mode, int n) {
    const Ref<GameObject>& description =
        mode == Mode::kArcade ? description_panel_arcade
                              : mode == Mode::kBraveHeart ? description_panel_brave : description_panel_campain;
    // Indexed without a check: n has already been clamped to this list by Level_number, and a new
    // caller would have to do the same.
    GameObject* button = ButtonsOf(mode)[static_cast<std::size_t>(n)].get();
    if (!description || !button) return;
    // Looked up before the description joins the button's children, because Child goes by position
    // among them.
    GameObject* anchor = Child(button, 1);
    description->transform()->SetParent(button->transform(), false);
    RectLayout* panel = description->GetComponent<RectLayout>();
    RectLayout* spot = anchor ? anchor->GetComponent<RectLayout>() : nullptr;
    // The description takes over the anchors and position of the button's marker, so each button
    // can place it differently. Without a marker it keeps its own layout under the new parent.
    if (panel && spot) {
        panel->anchorMin = spot->anchorMin;
        panel->anchorMax = spot->anchorMax;
        panel->anchoredPosition = spot->anchoredPosition;
    }
}

// The button is taken by value so that the coroutine holds its own copy while it waits; a
// reference could outlive what the caller passed.
Routine MyLevelSelection::Highlight(Ref<GameObject> button, bool on) {
    co_await WaitForSeconds(kHighlightStep);
    Animator* pulse = button ? button->GetComponentInChildren<Animator>(true) : nullptr;
    // The flag is set one step before the animator is switched on or off. When a highlight ends,
    // this leaves the animator running for a moment to react to "work" before it stops.
    if (pulse) pulse->SetBool("work", on);
    co_await WaitForSeconds(kHighlightStep);
    // Looked up again because the button or its animator may have gone during the wait.
    pulse = button ? button->GetComponentInChildren<Animator>(true) : nullptr;
    if (pulse) pulse->SetEnabled(on);
}

// --- the gun for the mission --------------------------------------------------------------

void MyLevelSelection::GetGunDataForCurrentLevel() {
    // Campaign missions prescribe a type of gun, so the player gets the one stored for that type,
    // whatever is selected elsewhere. If the level is in assaultLevels and the Assault key holds
    // 7, finalGunIndex becomes 7. A level in several lists takes the first match, in the order
    // sniper, assault, LMG.
    if (Mode::game_mode_number == Mode::kCampaign) {
        const int level = Prefs().GetInt(keys::level_num);
        keys::Key typeKey = Listed(sniperLevels, level)   ? keys::Sniper
                            : Listed(assaultLevels, level) ? keys::Assault
                            : Listed(lmgLevels, level)     ? keys::LMG
                                                           : nullptr;
        // A level in none of the lists leaves the picture and finalGunIndex as they were.
        if (!typeKey) return;
        if (GunImage) GunImage->SetSprite(PictureOfStoredGun(typeKey));
        finalGunIndex = Prefs().GetInt(typeKey);
        return;
    }
    GunType type = GlobalManager::Instance()->mainGunProperties->gunType;
    // The gun held by the gun selection takes precedence over the main gun, but only for the type
    // whose picture is shown; the index to play with comes from keys::gun.
    if (GunSelection::currentGunData) type = GunSelection::currentGunData->gunProperties->gunType;
    if (GunImage) GunImage->SetSprite(PictureOfStoredGun(GunTypeKey(type)));
    finalGunIndex = Prefs().GetInt(keys::gun);
}

void MyLevelSelection::gun_upgdrade_buy_popup() {
    // Comes before the mode test, so finalGunIndex is refreshed even for a mode without power
    // requirements. game_play_1 relies on it.
    GetGunDataForCurrentLevel();
    const int mode = Mode::game_mode_number;
    if (!Playable(mode)) return;
    const std::vector<int>& power =
        mode == Mode::kArcade ? gunPowerArcade : mode == Mode::kBraveHeart ? gunPowerBraveHeart : gunPowerCampaign;
    const int selected = Selected(mode);
    // The cast drops the fraction, so a damage of 59.9 shows as 59 and fails a requirement of 60.
    const int damage = static_cast<int>(GlobalManager::Instance()->mainGunFeatures.damage);
    SetText(gun_current_power_text, std::to_string(damage));
    // A mission without an entry in the power list has no requirement to compare with; the text
    // for the current power is updated, and the warning stays as it was.
    if (selected < 0 || selected >= static_cast<int>(power.size())) return;
    const int required = power[static_cast<std::size_t>(selected)];
    SetText(gun_required_power_text, std::to_string(required));
    // Equal power is enough.
    if (damage >= required) {
        if (gun_current_power_text) gun_current_power_text->SetColor(kWhite);
        // A warning still up from a harder mission, or from before an upgrade, would
        // tell the player of a weakness the gun no longer has.
        ClosePopUp();
        return;
    }
    if (gun_current_power_text) gun_current_power_text->SetColor(kRed);
    // The warning only informs: game_play_1 does not compare the power again, so the mission can
    // still be started.
    SetActive(pop_up_panel_parent, true);
    SetActive(tutorial_upgrade_gun, true);
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->playUpgradeGunsWarning();
    SetText(gun_current_power_text_in_popup, std::to_string(damage));
    SetText(gun_required_power_text_in_popup, std::to_string(required));
    if (gun_current_power_text_in_popup) gun_current_power_text_in_popup->SetColor(kRed);
}

void MyLevelSelection::ClosePopUp() {
    SetActive(pop_up_panel_parent, false);
    SetActive(tutorial_upgrade_gun, false);
}

// --- play -----------------------------------------------------------------------------

void MyLevelSelection::game_play_1() {
    // Starts the selected mission. The gun and the scene name are settled first, then the load is
    // scheduled, and what follows only decides whether an interstitial is requested while the
    // loading panel is up.
    RenderSettings::Current().fog = false;
    if (MainMenu* menu = MainMenu::instance.get()) SetActive(menu->loading_panel, true);
    if (Prefs().GetFloat(keys::sound) == 1.0f) AudioListener::SetVolume(0.0f);

    // finalGunIndex was filled by the last gun check. The stored index and the properties in
    // GlobalManager are set together so that both name the same gun.
    Prefs().SetInt(keys::gun, finalGunIndex);
    GlobalManager::Instance()->SetGunProperties(GunPropertiesRef::AtIndex(finalGunIndex));

    // Ends waiting routines, so that a late OpenWithProgress cannot change the stored selection
    // while the mission loads.
    StopAllRoutines();
    // Kept in a member because loading_delay is started by name and takes no argument. Modes other
    // than brave heart share "MyLevels".
    _scene_name = Mode::game_mode_number == Mode::kBraveHeart ? "MyLevelsairport" : "MyLevels";
    adrequests::HideLargeBanner();
    Invoke("loading_delay", kLoadDelay);

    // The load is already scheduled, so this return and the one below skip only the ad. At level
    // number 0 no interstitial is asked for.
    if (Prefs().GetInt(keys::level_num) <= 0) return;
    if (Prefs().GetInt(keys::isResession) == 1 && isShowAd) {
        // A returning player sees one interstitial on the first play of the run.
        isShowAd = false;
        adrequests::ShowInterstitial(1.0f);
        // Without this return the general case below could ask for a second interstitial on the
        // same play.
        return;
    }
    _ads_manager* ads = _ads_manager::Instance();
    // Both flags must be false for the request to be made.
    if (ads && !ads->isCompleteInterstitialAdShown && !ads->isCompleteInterstitialAdCanShow)
        adrequests::ShowInterstitial(1.0f);
}

void MyLevelSelection::loading_delay() {
    adrequests::HideBanners();
    StopAllRoutines();
    Scenes().LoadScene(_scene_name);
}

// --- moving between the menu's panels -------------------------------------------------------

void MyLevelSelection::Goto_mode_selection() {
    if (MainMenu* menu = MainMenu::instance.get()) menu->ChangePanel(menu->mode_selection_panel.get());
}

// Does by hand what ChangePanel would do, without its click sound. currentPanel must therefore be
// set here, or the next ChangePanel would hide the wrong panel and leave the mode selection
// showing.
void MyLevelSelection::OpenModeTab(int mode, int tab) {
    MainMenu* menu = MainMenu::instance.get();
    if (!menu) return;
    SetActive(menu->mode_selection_panel, true);
    gameObject()->SetActive(false);
    menu->currentPanel = menu->mode_selection_panel;
    mode_selection_script* modes = mode_selection_script::instance.get();
    // Without the mode script the panel has still been switched; only its locks, tab colour and
    // inner panels are left as they were.
    if (!modes) return;
    modes->modes_locking_check();
    modes->change_color(tab);
    // One inner panel is switched on and the other three off. They go by mode, while the colour
    // above goes by tab, which has constants of its own.
    SetActive(modes->campaign_main_panel, mode == Mode::kCampaign);
    SetActive(modes->zombie_main_panel, mode == Mode::kZombie);
    SetActive(modes->brave_main_panel, mode == Mode::kBraveHeart);
    SetActive(modes->arcade_main_panel, mode == Mode::kArcade);
}

void MyLevelSelection::open_arcade_mode_fun() { OpenModeTab(Mode::kArcade, Mode::kArcadeTab); }
void MyLevelSelection::open_brave_mode_fun() { OpenModeTab(Mode::kBraveHeart, Mode::kBraveHeartTab); }
void MyLevelSelection::open_zombie_mode_fun() { OpenModeTab(Mode::kZombie, Mode::kZombieTab); }

void MyLevelSelection::upgrade_from_levelselection() {
    MainMenu* menu = MainMenu::instance.get();
    if (!menu) return;
    // ChangePanel opens the gun panel with whichever view was last active, so the upgrade view is
    // chosen explicitly afterwards.
    menu->ChangePanel(menu->gunSelectionPanel.get());
    SetActive(menu->gunSelection, false);
    SetActive(menu->gunUpgradation, true);
}

void MyLevelSelection::gunselection_from_levelselection() {
    // Leaves the two views inside the gun panel as they were, unlike upgrade_from_levelselection.
    if (MainMenu* menu = MainMenu::instance.get()) menu->ChangePanel(menu->gunSelectionPanel.get());
}

// --- prompts and promotion ------------------------------------------------------------------

void MyLevelSelection::CloseUnlockPrompt() { SetActive(modes_unlock_prmt_panel, false); }

void MyLevelSelection::ClosePlayOtherModePrompt() { SetActive(play_other_mode_Promt, false); }

void MyLevelSelection::show_ad_lvlsec_fun() {
    // Without a panel or pictures nothing opens, though the callers have already stored the
    // promotion as shown.
    if (!lvl_selct_ads || lvl_select_ads_Sprites.empty()) return;
    // The chosen index stays in count, and open_CrossPromo_links uses it for the link, so pictures
    // and links must be in the same order.
    count = Random::Range(0, static_cast<int>(lvl_select_ads_Sprites.size()));
    lvl_selct_ads->SetActive(true);
    if (GameObject* picture = Child(lvl_selct_ads.get(), 0))
        if (Image* image = picture->GetComponent<Image>()) image->SetSprite(lvl_select_ads_Sprites[static_cast<std::size_t>(count)]);
    // The close button may still be on from an earlier promotion, so it is hidden again until the
    // delayed ShowPromotionClose brings it back.
    if (GameObject* close = Child(lvl_selct_ads.get(), 1)) close->SetActive(false);
    full_screen_inhouse_ad_bool = true;
    Invoke("ShowPromotionClose", kPromotionCloseDelay);
}

void MyLevelSelection::ShowPromotionClose() {
    // Child accepts a null panel, so the timer does no harm if the reference is empty by then.
    if (GameObject* close = Child(lvl_selct_ads.get(), 1)) close->SetActive(true);
}

void MyLevelSelection::off_for_Above_fun() {
    SetActive(lvl_selct_ads, false);
    full_screen_inhouse_ad_bool = false;
}

void MyLevelSelection::open_CrossPromo_links() { OpenAddress(lvl_select_ads_links, count); }

void MyLevelSelection::Promotion_icons_links(int index) { OpenAddress(Promotion_Icon_Links, index); }

void MyLevelSelection::ShowSmallBanner() { adrequests::ShowSmallBannerTop(); }

void MyLevelSelection::ShowAdLoadingOnReCession() { adrequests::ShowInterstitial(1.0f); }

void MyLevelSelection::DisableLoadingPanel() {
    if (MainMenu* menu = MainMenu::instance.get()) SetActive(menu->loadingAdPanel, false);
}

}  // namespace sniper
