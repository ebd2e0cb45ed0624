#pragma once
// The level selection of the menu: the mission list of the current mode (campaign 35,
// arcade 14, brave heart 7) as a scrolling row of buttons. Missions beyond the player's
// progress are locked; the selected mission is kept in the store, its name shows and its
// description panel sits beside its button; the gun the mission calls for is equipped and
// a pop-up warns when that gun is too weak. Opening the list announces new mode unlocks
// and finished modes, and Play loads the mode's mission scene.
//
// Each mission button has child 0 (shown when unlocked), child 1 (where the description
// panel goes), child 2 (the lock mark), and an animator in its children whose bool "work"
// pulses while the mission is selected.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/schedule/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/Text.h"

namespace sniper {

class MyLevelSelection : public Component {
public:
    static constexpr float kLoadDelay = 1.5f;       ///< seconds between Play and the scene load
    static constexpr float kHighlightStep = 0.1f;   ///< seconds between the highlight's steps
    static constexpr float kPromotionCloseDelay = 2.0f;
    static constexpr int kBraveUnlockAfter = 13;    ///< campaign progress above which brave heart opens
    static constexpr int kArcadeUnlockAfter = 28;   ///< campaign progress above which arcade opens
    static constexpr int kCampaignPromotionAfter = 11;

    static inline Ref<MyLevelSelection> instance;  ///< published when it wakes
    /// True in a new process; the first interstitial for a returning player clears it.
    static inline bool isShowAd = true;

    // --- designer values ----------------------------------------------------------------
    std::vector<Ref<GameObject>> Buttons_campain, Buttons_Arcade, Buttons_brave;
    std::vector<std::string> Mission_Names_campain, Mission_Names_Arcade, Mission_Names_brave;
    Ref<GameObject> description_panel_campain, description_panel_arcade, description_panel_brave;
    Ref<GameObject> campaign_mode_panel, arcade_mode_panel, brave_mode_panel;
    Ref<ScrollRect> campaign_ScrollRect, arcade_ScrollRect, brave_ScrollRect;
    SpriteRef lock_image, Unlocked_image;
    Ref<Text> mission_names_text, gun_name_text;
    Ref<Image> GunImage;
    std::vector<int> sniperLevels, assaultLevels, lmgLevels;
    std::vector<int> gunPowerCampaign, gunPowerArcade, gunPowerBraveHeart;
    Ref<Text> gun_current_power_text, gun_required_power_text;
    Ref<Text> gun_current_power_text_in_popup, gun_required_power_text_in_popup;
    Ref<GameObject> pop_up_panel_parent, tutorial_upgrade_gun;
    Ref<GameObject> modes_unlock_prmt_panel, icon_unlock_prompt_pnl;
    Ref<Text> locked_img_heading_text;
    SpriteRef braveheartUnlockIcon, arcadeUnlockIcon, zombieUnlockIcon;
    Ref<GameObject> play_other_mode_Promt, campain_badge_completeMode, arcade_badge_completeMode,
        braveheart_badge_completeMode;
    Ref<GameObject> lvl_selct_ads;
    std::vector<SpriteRef> lvl_select_ads_Sprites;
    std::vector<std::string> lvl_select_ads_links;  ///< link of each promotion picture
    std::vector<std::string> Promotion_Icon_Links;
    std::vector<Ref<GameObject>> crossPromotionIcons_LevelSelection;
    Ref<GameObject> levelSelectionTutorial;  ///< the level-selection tutorial pointer
    int totalCampaignLevels = 35;

    // --- run-time state ---------------------------------------------------------------
    int lastLevelCampaign = -1, lastLevelArcade = -1, lastLevelBrave = -1;
    int finalGunIndex = 0;
    int count = 0;
    bool full_screen_inhouse_ad_bool = false;
    std::string _scene_name;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Level_number(int n);
    void game_play_1();
    void loading_delay();
    void Goto_mode_selection();
    void open_arcade_mode_fun();
    void open_brave_mode_fun();
    void open_zombie_mode_fun();
    void upgrade_from_levelselection();
    void gunselection_from_levelselection();
    void open_campaign_mode_fun_return();
    void open_arcade_mode_fun_return();
    void open_brave_mode_fun_return();
    void show_ad_lvlsec_fun();
    void off_for_Above_fun();
    void open_CrossPromo_links();
    void Promotion_icons_links(int index);
    void modes_levels_locking_check();
    void campaign_levels_btns_Ui_work();
    void arcade_levels_btns_Ui_work();
    void brave_levels_btns_Ui_work();
    void gun_upgdrade_buy_popup();
    void GetGunDataForCurrentLevel();
    void ShowSmallBanner();
    void ShowAdLoadingOnReCession();
    void DisableLoadingPanel();
    void ShowPromotionClose();
    void CloseUnlockPrompt();
    void ClosePlayOtherModePrompt();
    void ClosePopUp();

    /// The buttons of `mode` (campaign, arcade, brave heart); empty for zombie mode.
    const std::vector<Ref<GameObject>>& ButtonsOf(int mode) const;

    static void Reflect(ClassBuilder<MyLevelSelection>& c);

private:
    int& LastSelected(int mode);
    void ShowFinishedModes();
    void ShowModeList(int mode);
    void AnnounceUnlock(const char* heading, const SpriteRef& icon);
    void DrawButtons(int mode);
    Routine Highlight(Ref<GameObject> button, bool on);
    Routine OpenWithProgress();
    void OpenModeTab(int mode, int tab);
    void PlaceDescription(int mode, int n);
};

}  // namespace sniper
