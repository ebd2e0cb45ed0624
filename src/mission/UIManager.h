#pragma once
// The mission scene's screen. It fills the briefing from the mission's data, arms the
// target counter, runs the short opening sequence, forwards the on-screen controls (zoom
// slider, fire, hold breath, swipe) to the weapon and drives every panel of a mission:
// pause, fail, complete (its buttons), double-reward claim, the in-mission shop and the
// zombie-mode buttons. Winning and losing are decided by the referee (GameStat); this
// shows them.
//
// Opening sequence:  0 s controls bound, coins shown, pause button hidden;
//                    0.1 s mission data applied, counter armed, typing starts (high tier);
//                    0.6 s actors frozen for the briefing, markers, start sound, "levelstart".
// Then: briefing → playing (controls shown) ⇄ paused (time scale 0) → failed or complete.
// A mission is always left by loading a scene.
//
// The listener is muted and unmuted only when the stored "sound" is exactly 1.0: a player
// who turned the sound down keeps the volume they chose.
//
// Buttons are wired in the scene, e.g. `onClick: ["HUD#UIManager.PauseGame"]`,
// `onPointerDown: ["HUD#UIManager.FireBtn(1)"]`; the zoom slider is bound here.

#include <string>
#include <vector>

#include "mission/LevelData.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sniper {

class Routine;

class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;  ///< published when it wakes

    static constexpr const char* kMenuScene = "Menu Scene";
    static constexpr const char* kDefaultFailReason = "YOU KILLED AN INNOCENT.";
    static constexpr float kDataDelay = 0.1f;            ///< start → mission data applied
    static constexpr float kMissionInitDelay = 0.5f;     ///< data applied → actors set up
    static constexpr float kAutoStartDelay = 4.2f;       ///< late campaign missions start by themselves
    static constexpr int kAutoStartAfterLevel = 34;      ///< campaign "level_num" above this skips the briefing
    static constexpr float kTutorialObjectiveTime = 5.0f;
    static constexpr float kControlsDelay = 0.5f;        ///< start of play → controls shown
    static constexpr float kFailPanelDelay = 1.0f;       ///< failure → fail panel
    static constexpr float kHomeDelay = 3.0f;            ///< Home → menu
    static constexpr float kNextDelay = 1.5f;            ///< Next → menu
    static constexpr float kDefaultGunZoom = 40.0f;      ///< zoom feature when no gun was chosen
    static constexpr int kResultsSortingOrder = 101;
    static constexpr int kArcadeMissions = 14;
    static constexpr int kBraveSkipLimit = 6;            ///< brave heart offers no skip past this mission
    static constexpr int kLastBraveMission = 5;          ///< brave "level_num_brave" above this → arcade next
    static constexpr int kSkipLevelReward = 3;           ///< reward code of the skip-level video
    static constexpr int kDoubleReward = 2;              ///< reward code of the double-reward video
    static constexpr int kReviveReward = 4;              ///< reward code of the zombie revive video

    // --- state ----------------------------------------------------------------------------
    float waitTime = 0.025f;      ///< seconds per typed character
    bool isFailed = false;        ///< a failure has been shown; blocks a later win
    Ref<LevelData> currentLevelData;  ///< the mission's LevelData, found by the opening sequence
    int totalCampaignLevels = 35;     ///< number of campaign missions
    Ref<Text> text_long_desp;         ///< the text being typed (the detail briefing when unset)

    // --- panels ------------------------------------------------------------------------------
    Ref<GameObject> controllerPanel, pausePanel, loadingPanel, shopPanel, completePanel, rateusPanel;
    Ref<GameObject> briefingPanel, briefingPanelCutScene, failPanel, revivePanel, reward_panel;
    Ref<GameObject> loading_panel, zombieFailPanel;
    // --- buttons and marks ------------------------------------------------------------------
    Ref<GameObject> pauseBtn, topBar, moneyButton, stealthButton, fireBtn, completePanelButons;
    Ref<GameObject> failPanelButtons, nextButton, skipFail, skipPause, skip_bullet_effect_btn;
    Ref<GameObject> doubleRewardBtn, homeBtn, tutorialObjective, split_screen_img_lvl13;
    Ref<GameObject> cut_scene_objects, breifCameraOnStart;
    Ref<Text> targetText;
    // --- cameras: hidden by switching the camera off, so the rig they sit on (gun holder,
    // look and touch controllers) keeps running under the pause panel ----------------------
    Ref<Camera> gunCameraaa;   ///< the gun view
    Ref<Camera> mainCameraaa;  ///< the scene view
    // --- texts and the slider ---------------------------------------------------------------
    Ref<Text> coinsTxt, cashTxt, coinsShopTxt, cashShopTxt, totalRewardTxt, doubleRewardTxt;
    Ref<Text> zoomCounterText, failReason, missionNumberTxt, mission_short_briefing, mission_detail_briefing;
    Ref<Slider> zoomSlider;
    // --- audio ------------------------------------------------------------------------------
    Ref<AudioSource> mission_desp_sound;     ///< the briefing voice, while the description types
    Ref<AudioSource> scope_clicking_sound;   ///< each zoom step
    Ref<AudioSource> audioStartSoundEffect;  ///< the start of play
    std::vector<Ref<GameObject>> disableButtonForTutorial;  ///< hidden in the tutorial
    // --- used by level scripts, fail watchers, zombie mode, touch controls and the gun ---------
    Ref<Text> level17_text, short_briefing_text_cut_scene, long_briefing_text_cut_scene;
    Ref<GameObject> warningImg, white_cut_scene_panel, bloodImg;
    Ref<AudioSource> killedInocentSound;
    Ref<Text> timer, totalKills, bullet_counter_text;
    Ref<GameObject> sniperScope, assaultScope;
    // --- declared for the scene, read by nothing ------------------------------------------------
    Ref<GameObject> bulletLostImg, zombieStuff, loadingUTMAdPanel, cross_promo_banner_val;
    Ref<Text> zoom_counter_text;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- controls ---------------------------------------------------------------------------
    /// A zoom slider move: scope click, read-out, the gun's zoom.
    void ZoomSlider(float value);
    /// Fire pressed (1) or released (0).
    void FireBtn(int value);
    void HoldBreathBtn(float value);
    /// A finger on (1) or off (0) the look area.
    void Swipe(int value);
    void skip_bullet_effect_fun();
    /// The magnification shown for a slider value: (8 + zoom / 5) × the value's place in
    /// [minimum, maximum], as "#0.0x" ("16.0x"); "0.0x" for an empty range.
    static std::string ZoomReadout(float gunZoom, float value, float minimum, float maximum);

    // --- panels -----------------------------------------------------------------------------
    void StartBtnBriefingPanel();
    void TurnOnHUD();
    void PauseGame();
    void resume_game();
    void restart_level();
    void load_home();
    void LoadHomeAfterFewSec();
    void NextButton();
    void LevelFail();
    void DelayFailPanelActive();
    void FailPanelWork();
    void skip_level_by_reward_fun();
    void double_reward_ad_function();
    void AddCoinsToReward_complete_panel();
    void RewardClaim();
    void UpdateCoinsTxts();
    void Shop_show();
    void Shop_close();
    void DisableTutObjective();
    void mission_init_work();

    // --- zombie mode ------------------------------------------------------------------------
    void MyFun_endzombie();
    void revive_by_reward_fun();
    void zombie_free_ammo_one_mission();
    void zombie_unlimited_ammo();
    void zombie_unlimited_ammo_off();

    static void Reflect(ClassBuilder<UIManager>& c);

private:
    Routine OpeningSequence();
    Routine TypeDescription();
    /// Puts the mission's texts and target count on the HUD and arms the counter.
    void ApplyMissionData();
    void HideBothCameras();
    /// The stored "sound" is exactly 1.0 (the only case the listener is muted and unmuted).
    static bool SoundFullOn();
    bool rewardToClaim_ = false;  // a watched double-reward video has not been claimed yet
    bool autoStart_ = false;      // this mission starts without its briefing
    bool playStarted_ = false;    // start has been pressed: the briefing freeze must not come after it
};

}  // namespace sniper
