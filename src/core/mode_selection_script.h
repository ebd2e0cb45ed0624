#pragma once
// The mode-selection panel of the menu scene, and the current play mode of the whole run.
//
// The panel shows the four modes as tabs (1 campaign, 2 zombie, 3 brave heart, 4 arcade),
// each mode's completion percentage, whether it is locked, a rewarded video that unlocks
// a locked mode, and starts the chosen mode: campaign, arcade and brave heart go on to the
// level selection; zombie mode loads its own scene.
//
// Each tab button has three children used as its looks: child 0 selected, child 1
// normal, child 2 locked.
//
// The mode (`game_mode_number`: 0 campaign, 1 arcade, 2 brave heart, 3 zombie) lives for
// the whole process, is not stored and starts at 0; every mission component reads it to
// pick its keys, templates and rules.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sniper {

class mode_selection_script : public Component {
public:
    /// The play modes, as held in `game_mode_number`.
    static constexpr int kCampaign = 0, kArcade = 1, kBraveHeart = 2, kZombie = 3;
    /// The tabs, as passed to `change_color`.
    static constexpr int kCampaignTab = 1, kZombieTab = 2, kBraveHeartTab = 3, kArcadeTab = 4;
    /// Progress at which each mode's bar reads 100 %.
    static constexpr int kCampaignFullProgress = 34, kBraveFullProgress = 6, kArcadeFullProgress = 13;
    /// Campaign progress above which zombie mode may be played without its video unlock.
    static constexpr int kZombiePlayableAfter = 9;
    /// Campaign progress above which opening the campaign may show the in-house promotion.
    static constexpr int kCampaignPromotionAfter = 11;
    /// Rewarded-video codes start here: `VideoUnlockMode(v)` asks for code v + 11.
    static constexpr int kVideoUnlockCodeBase = 11;
    /// Seconds between starting zombie mode and loading its scene.
    static constexpr float kZombieLoadDelay = 1.5f;
    static constexpr const char* kZombieScene = "AirportAbandonednight";

    static inline int game_mode_number = 0;            ///< the current play mode (process-wide)
    /// The well-known instance, published when the panel first exists (it wakes on its
    /// first showing), so a screen that has just shown the panel can reach it at once.
    static inline Ref<mode_selection_script> instance;

    // --- designer references --------------------------------------------------------
    Ref<GameObject> campaign_main_btn, zombie_main_btn, brave_heart_main_btn, arcade_main_btn;
    Ref<GameObject> campaign_main_panel, zombie_main_panel, arcade_main_panel, brave_main_panel;
    Ref<GameObject> brave_mode_locked_btn, arcade_mode_locked_btn, zombie_mode_locked_btn;
    Ref<GameObject> braveModeVideoBtn, arcadeModeVideoBtn, zombieModeVideoBtn;
    Ref<GameObject> brave_badge, arcade_badge, zombie_badge;  ///< shown once the mode is unlocked
    Ref<GameObject> Locked_Anim;                               ///< over a locked mode's panel
    Ref<Image> parcentage_bar_campain, parcentage_bar_braveheart, parcentage_bar_arcade;
    Ref<Text> parcentage_text_campain, Side_percent_campain;
    Ref<Text> parcentage_text_braveheart, Side_percent_braveheart;
    Ref<Text> parcetage_text_arcade, Side_percent_arcade;
    std::vector<std::string> CrossPromoLinks;            ///< addresses opened by the promotion icons
    std::vector<Ref<GameObject>> CrossPromoModeSelection;  ///< the promotion icons

    // --- state ----------------------------------------------------------------------
    int levelCompleted_Campain = 0;     ///< campaign progress last shown
    int levelcompleted_braveheart = 0;  ///< brave-heart progress last shown
    int levelCompleted_arcade = 0;      ///< arcade progress last shown
    int store_modeNumber = 0;           ///< the tab shown last
    std::string _scene_name;            ///< the scene to load

    void Awake() override;
    /// The panel opens on the campaign tab with the locks refreshed.
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows one tab (1 campaign, 2 zombie, 3 brave heart, 4 arcade) and its panel.
    void change_color(int tab);
    /// Shows the locked button, the video offer or the badge of each lockable mode; a mode
    /// unlocked meanwhile also loses the locked look on its tab.
    void modes_locking_check();
    /// Shows each mode's completion percentage and fills its bar.
    void Side_prcent_show();

    void open_campaign_mode_fun();
    void open_arcade_mode_fun();
    void open_brave_mode_fun();
    /// Selects zombie mode and starts it when it is playable.
    void open_zombie_mode_fun();
    void play_zombie_game();
    void loading_delay();

    /// Asks the ad facade for the rewarded video that unlocks a mode: 1 zombie, 2 brave
    /// heart, 3 arcade (reward codes 12, 13, 14).
    void VideoUnlockMode(int val);
    /// Opens entry `index` of `CrossPromoLinks`; an index outside the list does nothing.
    void openCrossPromoLinks(int index);

    /// Completion shown for `progress` out of `full`: a whole percentage, 0 to 100.
    static int PercentCompleted(int progress, int full);
    /// The text of a percentage: "53 % COMPLETED".
    static std::string PercentText(int percent);

    static void Reflect(ClassBuilder<mode_selection_script>& c) {
        using M = mode_selection_script;
        c.Field("campaign_main_btn", &M::campaign_main_btn)
            .Field("zombie_main_btn", &M::zombie_main_btn)
            .Field("brave_heart_main_btn", &M::brave_heart_main_btn)
            .Field("arcade_main_btn", &M::arcade_main_btn)
            .Field("campaign_main_panel", &M::campaign_main_panel)
            .Field("zombie_main_panel", &M::zombie_main_panel)
            .Field("arcade_main_panel", &M::arcade_main_panel)
            .Field("brave_main_panel", &M::brave_main_panel)
            .Field("brave_mode_locked_btn", &M::brave_mode_locked_btn)
            .Field("arcade_mode_locked_btn", &M::arcade_mode_locked_btn)
            .Field("zombie_mode_locked_btn", &M::zombie_mode_locked_btn)
            .Field("braveModeVideoBtn", &M::braveModeVideoBtn)
            .Field("arcadeModeVideoBtn", &M::arcadeModeVideoBtn)
            .Field("zombieModeVideoBtn", &M::zombieModeVideoBtn)
            .Field("brave_badge", &M::brave_badge)
            .Field("arcade_badge", &M::arcade_badge)
            .Field("zombie_badge", &M::zombie_badge)
            .Field("Locked_Anim", &M::Locked_Anim)
            .Field("parcentage_bar_campain", &M::parcentage_bar_campain)
            .Field("parcentage_bar_braveheart", &M::parcentage_bar_braveheart)
            .Field("parcentage_bar_arcade", &M::parcentage_bar_arcade)
            .Field("parcentage_text_campain", &M::parcentage_text_campain)
            .Field("Side_percent_campain", &M::Side_percent_campain)
            .Field("parcentage_text_braveheart", &M::parcentage_text_braveheart)
            .Field("Side_percent_braveheart", &M::Side_percent_braveheart)
            .Field("parcetage_text_arcade", &M::parcetage_text_arcade)
            .Field("Side_percent_arcade", &M::Side_percent_arcade)
            .Field("CrossPromoLinks", &M::CrossPromoLinks)
            .Field("CrossPromoModeSelection", &M::CrossPromoModeSelection)
            .Field("levelCompleted_Campain", &M::levelCompleted_Campain)
            .Field("levelcompleted_braveheart", &M::levelcompleted_braveheart)
            .Field("levelCompleted_arcade", &M::levelCompleted_arcade)
            .Field("store_modeNumber", &M::store_modeNumber)
            .Field("_scene_name", &M::_scene_name)
            .Method("change_color", &M::change_color)
            .Method("modes_locking_check", &M::modes_locking_check)
            .Method("Side_prcent_show", &M::Side_prcent_show)
            .Method("open_campaign_mode_fun", &M::open_campaign_mode_fun)
            .Method("open_arcade_mode_fun", &M::open_arcade_mode_fun)
            .Method("open_brave_mode_fun", &M::open_brave_mode_fun)
            .Method("open_zombie_mode_fun", &M::open_zombie_mode_fun)
            .Method("play_zombie_game", &M::play_zombie_game)
            .Method("loading_delay", &M::loading_delay)
            .Method("VideoUnlockMode", &M::VideoUnlockMode)
            .Method("openCrossPromoLinks", &M::openCrossPromoLinks);
    }

private:
    /// Switches the menu to the level selection and shows the list of `mode` there.
    void OpenLevelList(int mode);
    /// Takes the locked look off the tabs of modes that are unlocked now.
    void RefreshUnlockedTabLooks();
};

}  // namespace sniper
