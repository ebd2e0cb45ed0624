/*
 * Drives the mission screen by switching scene objects, writing labels and passing touch input on
 * to the current gun. Awake decides whether the briefing is skipped, Start begins a timed
 * coroutine that fills the briefing and freezes the actors, and StartBtnBriefingPanel releases
 * them into play. After that, control arrives through button methods and through Invoke calls that
 * name a method as a string. Pausing, failing, claiming and leaving share the stored settings, the
 * global time scale and the audio listener, so a handler that changes one of these relies on
 * another handler or the next scene to put it back.
 */
#include "mission/UIManager.h"
#include "core/Saturating.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "actors/ComponentByName.h"
#include "ads/AdsManager_Mediation.h"
#include "ads/_ads_manager.h"
#include "analytics/AnalyticScript.h"
#include "analytics/MobileAnalyticsManager.h"
#include "arsenal/GlobalManager.h"
#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "mission/CompleteMissionAnimatedScore.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/LevelData.h"
#include "mission/SoundControllerGamePlay.h"
#include "mission/TutorialLevel.h"
#include "mission/TypewriterText.h"
#include "mission/mission_briefing_script.h"
#include "mission/mission_initial_work.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/schedule/Routine.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/GunHanddle.h"
#include "weapon/bullet_follow_action.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieModeManager.h"

SNIPER_COMPONENT(sniper::UIManager)

namespace sniper {

namespace {

// The tutorial mission's briefing: it has no mission data of its own.
constexpr const char* kTutorialMissionNumber = "Tutorial";
constexpr const char* kTutorialShortBriefing = "Lets Start the bloodshed";
constexpr const char* kTutorialDetailBriefing =
    "The hacker is placing a chip in traffic camera control system, stop him";
constexpr const char* kTutorialTarget = "Target: Guy standing with the traffic pole";
// Takes the place of LevelData's enemyCount while the tutorial is being played.
constexpr int kTutorialTargets = 1;

// --- the components the HUD talks to ----------------------------------------------------------
// Each may be absent from a scene; the step that needs it is then skipped.

FPSInputControllerMobile* TouchController() { return FPSInputControllerMobile::instance.get(); }
mission_initial_work* ActorCommands() { return mission_initial_work::instance.get(); }
mission_briefing_script* BriefingScript() { return mission_briefing_script::instance.get(); }

/// The mission's data: the first one switched on in the loaded scenes.
LevelData* MissionData() {
    // A scene may hold several LevelData objects, so those that are switched off are passed over
    // and the first enabled one wins.
    for (LevelData* data : FindObjectsOfType<LevelData>())
        if (data->IsEnabled()) return data;
    // Callers must cope with null: ApplyMissionData then leaves the scene's own texts alone, and
    // LevelFail uses the default reason.
    return nullptr;
}


// An unset reference is skipped, so a scene may leave out a panel without every caller having to
// test for it.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// Switches the whole object that holds the label, not just its text.
void Show(const Ref<Text>& text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}
// Chosen for fields declared as Ref<Camera>. breifCameraOnStart is a Ref<GameObject>, so hiding
// that one switches off the whole object instead.
void Show(const Ref<Camera>& camera, bool on) {
    if (camera) camera->SetEnabled(on);
}

// The value is taken by copy and moved on, so callers can pass literals, temporaries or a string
// they still need, as UpdateCoinsTxts does.
void Write(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Reads a static that outlives the scene. NextButton changes it to choose the list the menu opens
// on.
int CurrentMode() { return mode_selection_script::game_mode_number; }
bool InZombieMode() { return CurrentMode() == mode_selection_script::kZombie; }

// Pausing hides the controls, so the release of a finger held on fire might never reach
// FireBtn(0); the flag is cleared here instead.
void StopFireInput() {
    if (FPSInputControllerMobile* touch = TouchController()) touch->shoot_bool = false;
}

// This only asks for the video and grants nothing itself. The code is what tells the requests
// apart, so the skip (3), double (2) and revive (4) values must stay different.
void AskForRewardedVideo(int code) {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(code);
}

// Null when there is no gun handler or it holds no gun, so each caller tests the result before
// using it.
Gun* CurrentGun() { return GunHanddle::instance ? GunHanddle::instance->CurrentGun.get() : nullptr; }

/// The chosen gun's zoom feature, or the default when no gun was carried in.
float GunZoom() {
    // With the default of 40, a slider at its far end reads 8 + 40 / 5 = 16, shown as "16.0x".
    return GlobalManager::NullCheck() ? GlobalManager::_instance->mainGunFeatures.zoom : UIManager::kDefaultGunZoom;
}

void LoadMenu() { Scenes().LoadScene(UIManager::kMenuScene); }

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------

void UIManager::Awake() {
    // Each HUD that wakes replaces the one before it, which is why OnDestroy checks who is
    // published before clearing.
    instance = this;
    isFailed = false;

    // The last campaign missions have no briefing to read: play starts by itself (the
    // start is scheduled when the HUD first runs).
    autoStart_ = CurrentMode() == mode_selection_script::kCampaign &&
                 Prefs().GetInt(keys::level_num) > kAutoStartAfterLevel;
    // The comparison is strict: campaign mission 34 still shows its briefing, 35 does not. The
    // flag is kept because Start needs it to schedule the start.
    if (autoStart_) {
        Show(breifCameraOnStart, false);
        Show(briefingPanel, false);
    }

    // A new mission may show the completion interstitial again.
    if (_ads_manager* ads = _ads_manager::Instance()) {
        ads->isCompleteInterstitialAdCanShow = true;
        ads->isCompleteInterstitialAdShown = false;
    }
}

void UIManager::Start() {
    // At 4.2 s this lands well after the opening sequence's 0.1 + 0.5 s, so the actors are first
    // frozen by mission_init_work and then released by the start.
    if (autoStart_) Invoke("StartBtnBriefingPanel", kAutoStartDelay);
    StartRoutine(OpeningSequence());
}

void UIManager::OnDestroy() {
    // A newer HUD may already have published itself before this one is destroyed; clearing without
    // the test would wipe out the newer reference.
    if (instance.get() == this) instance.reset();
}

Routine UIManager::OpeningSequence() {
    // The listener holds a Ref and tests it on each call instead of capturing a bare pointer,
    // because the slider may still report a move once the HUD is gone.
    if (zoomSlider)
        zoomSlider->AddListener([self = Ref<UIManager>(this)](float value) {
            if (self) self->ZoomSlider(value);
        });
    Show(skip_bullet_effect_btn, false);
    UpdateCoinsTxts();
    Show(pauseBtn, false);

    co_await WaitForSeconds(kDataDelay);
    // Must come before TypeDescription, which takes the text it types from the label.
    ApplyMissionData();
    // Only devices that can afford it type the description out letter by letter.
    if (_ads_manager::deviceCalliber == DeviceCalliber::highDevice) StartRoutine(TypeDescription());

    // The typing runs as its own routine, so this wait is not held up by a long description.
    co_await WaitForSeconds(kMissionInitDelay);
    mission_init_work();
}

void UIManager::ApplyMissionData() {
    LevelData* data = MissionData();
    // May store null. LevelFail searches again in that case.
    currentLevelData = data;
    EnemyCounter* counter = EnemyCounter::instance.get();

    // GameStates stays 0 until NextButton sets it to 1 at the end of the tutorial, so 0 means the
    // tutorial is being played.
    if (Prefs().GetInt(keys::GameStates) != 0) {
        // Without mission data neither the labels nor the counter's total are touched, and the
        // scene's own values stand.
        if (data) {
            Write(targetText, data->textTarget);
            Write(missionNumberTxt, data->missionNum);
            Write(mission_short_briefing, data->shortBriefing);
            Write(mission_detail_briefing, data->detailBriefing);
            if (counter) counter->SetTotalEnemies(data->enemyCount);
        }
    } else {
        Write(missionNumberTxt, kTutorialMissionNumber);
        Write(mission_short_briefing, kTutorialShortBriefing);
        Write(mission_detail_briefing, kTutorialDetailBriefing);
        Write(targetText, kTutorialTarget);
        if (counter) counter->SetTotalEnemies(kTutorialTargets);
        Show(tutorialObjective, true);
        Invoke("DisableTutObjective", kTutorialObjectiveTime);
    }

    if (counter) {
        // The number is read back from the counter rather than from the data, so one line serves
        // the tutorial, a normal mission and a mission without data. A total of 5 shows as "/ 5".
        if (!InZombieMode() && counter->total_Enemies)
            counter->total_Enemies->SetText("/ " + std::to_string(counter->TotalEnemies()));
        // The counter is armed in both branches, even when no mission data was found; it then
        // works with the total it already had.
        counter->enemyCheck = true;
    }
    Show(targetText, true);
}

Routine UIManager::TypeDescription() {
    Ref<Text> label = text_long_desp ? text_long_desp : mission_detail_briefing;
    if (!label) co_return;
    // All steps are worked out from the label's present text before it is cleared. Clearing first
    // would leave nothing to type.
    const std::vector<std::string> steps = TypewriterSteps(label->text());
    label->SetText("");
    if (mission_desp_sound) mission_desp_sound->Play();
    // Real time: the briefing may freeze the scene while it is being read.
    for (const std::string& shown : steps) {
        // The label can disappear with its scene during a wait, so it is tested again before each
        // write.
        if (!label) co_return;
        label->SetText(shown);
        // At the default 0.025 s a step, a text of 200 steps takes at least 5 s. Dropped "<"
        // characters cost a step too, and so a pause with no visible change.
        co_await WaitForSecondsRealtime(waitTime);
    }
    // StartBtnBriefingPanel may have stopped the voice already. It does not cancel this routine,
    // which goes on typing to the end.
    if (mission_desp_sound) mission_desp_sound->Stop();
}

void UIManager::mission_init_work() {
    // The actors stand still with their markers up while the briefing is read. A start
    // pressed before this step (a quick thumb) has already woken them: freezing them now
    // would leave them frozen for the whole mission.
    mission_initial_work* commands = playStarted_ ? nullptr : ActorCommands();
    // Null either because play has started or because the scene has no actor commands; both skip
    // the freeze and the markers.
    if (commands) {
        commands->initial_behaviours();
        commands->headshot_indicator_show();
        commands->agent_indicator_show();
    }
    // From here on the steps run even when the freeze was skipped, so a quick start still gets its
    // start sound and its "levelstart" event.
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->playLevelStart();
    if (MobileAnalyticsManager* analytics = MobileAnalyticsManager::Instance()) analytics->SendAnalytics("levelstart");
    if (_ads_manager* ads = _ads_manager::Instance()) ads->failOnlyOnce = 0;
}

void UIManager::DisableTutObjective() { Show(tutorialObjective, false); }

// --- the start of play ----------------------------------------------------------------------

void UIManager::StartBtnBriefingPanel() {
    // Tells mission_init_work, which may still be waiting in the opening sequence, not to freeze
    // the actors any more.
    playStarted_ = true;
    // The briefing may have stopped time. It is set running before TurnOnHUD is scheduled, since a
    // delay counted in game time would not end at scale 0.
    Time::SetTimeScale(1.0f);
    Show(briefingPanel, false);
    if (audioStartSoundEffect) audioStartSoundEffect->Play();
    const bool tutorial = Prefs().GetInt(keys::GameStates) == 0;
    // In the tutorial the pause button stays hidden, as OpeningSequence left it.
    if (!tutorial) Show(pauseBtn, true);

    mission_briefing_script* briefing = BriefingScript();
    if (briefing) Show(briefing->enemy_focus_camera, false);
    Show(split_screen_img_lvl13, false);
    if (briefing) Show(briefing->GunViewCamera, true);

    // The lesson component is switched on only once the briefing is dismissed.
    if (tutorial)
        if (TutorialLevel* lesson = FindObjectOfType<TutorialLevel>(true)) lesson->SetEnabled(true);

    if (briefing) briefing->briefing_bool = false;

    // The mission's own roster (on the instantiated mission), else the scene's.
    mission_initial_work* commands =
        briefing && briefing->mylevel ? briefing->mylevel->GetComponent<mission_initial_work>() : nullptr;
    // Also reached when the mission object exists but carries no mission_initial_work component of
    // its own.
    if (!commands) commands = ActorCommands();
    if (commands) {
        // Mirrors the three calls in mission_init_work: the actors' behaviours come back, and the
        // headshot and agent markers go.
        commands->initial_behaviours_redo();
        commands->headshot_indicator_hide();
        commands->agent_indicator_hide();
        Show(commands->doubleCaaameraa, false);
    }

    if (mission_desp_sound) mission_desp_sound->Stop();
    if (InZombieMode()) Show(cut_scene_objects, false);
    if (briefing) Show(briefing->player, true);
    if (commands) commands->indicator_work_fun();
    Invoke("TurnOnHUD", kControlsDelay);
    // Despite its name, the field receives the moment play began, in whole seconds with the
    // fraction cut off: a start at 12.9 s stores 12.
    AnalyticScript::totalTimeTakenByLevel = static_cast<int>(std::trunc(Time::time()));
}

void UIManager::TurnOnHUD() { Show(controllerPanel, true); }

// --- controls --------------------------------------------------------------------------------

std::string UIManager::ZoomReadout(float gunZoom, float value, float minimum, float maximum) {
    // For a gun zoom of 40, a slider from 20 to 60 and a value of 30, the range is 40 and the
    // result (8 + 8) × 10 / 40 = 4, shown as "4.0x".
    const float range = maximum - minimum;
    // A slider whose ends are equal would divide by zero, so it reads 0 instead.
    float shown = range != 0.0f ? (8.0f + gunZoom / 5.0f) * (value - minimum) / range : 0.0f;
    // Rounding is done here because std::round takes halves away from zero: 4.25 becomes 42.5,
    // then 43, and shows "4.3x", where printing 4.25 directly would normally give "4.2x".
    shown = std::round(shown * 10.0f) / 10.0f;
    // A value just below the minimum can give -0.04, which rounds to negative zero. That compares
    // equal to 0, so the plain zero replaces it and the sign is lost.
    if (shown == 0.0f) shown = 0.0f;  // never "-0.0x"
    // snprintf cuts the text to fit this buffer instead of writing past it.
    char text[32];
    std::snprintf(text, sizeof text, "%.1fx", shown);
    return text;
}

void UIManager::ZoomSlider(float value) {
    if (scope_clicking_sound) scope_clicking_sound->Play();
    // The slider is needed as well as the label, because its two ends define the read-out.
    if (zoomCounterText && zoomSlider)
        zoomCounterText->SetText(ZoomReadout(GunZoom(), value, zoomSlider->minValue, zoomSlider->maxValue));
    // The gun receives the raw slider value, not the rounded magnification shown to the player.
    if (Gun* gun = CurrentGun()) gun->ZoomWork(value);
}

void UIManager::FireBtn(int value) {
    // Any value other than 0 counts as pressed. The flag stays set until a 0 arrives or PauseGame
    // clears it.
    if (FPSInputControllerMobile* touch = TouchController()) touch->shoot_bool = value != 0;
}

void UIManager::HoldBreathBtn(float value) {
    if (FPSInputControllerMobile* touch = TouchController()) touch->Holdbreath(value);
}

void UIManager::Swipe(int value) {
    if (FPSInputControllerMobile* touch = TouchController()) touch->touched_bool = value != 0;
}

void UIManager::skip_bullet_effect_fun() {
    Show(skip_bullet_effect_btn, false);
    if (bullet_follow_action::instance) bullet_follow_action::instance->SkipBullet();
}

// --- pause, resume, restart, home, next ----------------------------------------------------

bool UIManager::SoundFullOn() { return Prefs().GetFloat(keys::sound) == 1.0f; }

// Used by both the pause and the fail panel. Only resume_game switches the two cameras back on.
void UIManager::HideBothCameras() {
    Show(gunCameraaa, false);
    Show(mainCameraaa, false);
}

void UIManager::PauseGame() {
    HideBothCameras();
    Show(pausePanel, true);
    Show(topBar, true);
    StopFireInput();
    Show(controllerPanel, false);

    // Skipping is offered on the newest campaign mission only; arcade and brave heart read
    // the campaign keys here too.
    const int selected = Prefs().GetInt(keys::level_num);
    const int progress = Prefs().GetInt(keys::level_complete);
    // With 12 selected and 12 as the progress, the skip is offered; replaying mission 5 does not
    // offer it. The last campaign number, 35, is excluded by the strict comparison.
    Show(skipPause, selected == progress && selected < totalCampaignLevels && !InZombieMode());

    // A stored volume of 0.7, for example, fails the test here and in resume_game, so pausing
    // leaves that player's volume alone.
    if (SoundFullOn()) AudioListener::SetVolume(0.0f);
    Time::SetTimeScale(0.0f);
    adrequests::ShowLargeBannerTopRight();
    adrequests::ShowInterstitial(0.0f);  // the game stays paused behind the ad
}

void UIManager::resume_game() {
    Show(gunCameraaa, true);
    Show(mainCameraaa, true);
    if (SoundFullOn()) AudioListener::SetVolume(1.0f);
    Show(topBar, false);
    Show(controllerPanel, true);
    Show(pausePanel, false);
    Time::SetTimeScale(1.0f);
    // The small banner returns only if the current gun says it is due. Otherwise, or with no gun,
    // the banners are hidden, including the large one PauseGame put up.
    if (Gun* gun = CurrentGun(); gun && gun->isBannerShow)
        adrequests::ShowSmallBannerTop();
    else
        adrequests::HideBanners();
}

void UIManager::restart_level() {
    Show(loadingPanel, true);
    // Nothing here turns the volume up again, so the listener is still muted when the reload is
    // requested.
    if (SoundFullOn()) AudioListener::SetVolume(0.0f);
    adrequests::HideLargeBanner();
    // The reloaded scene's referee puts the time scale back to 1.
    Scenes().ReloadActiveScene();
}

void UIManager::load_home() {
    // Home can be pressed from the pause panel, where the scale is 0. It goes back to 1 before the
    // delayed call, because a wait counted in game time would otherwise never finish.
    Time::SetTimeScale(1.0f);
    Show(loadingPanel, true);
    Invoke("LoadHomeAfterFewSec", kHomeDelay);
}

void UIManager::LoadHomeAfterFewSec() { LoadMenu(); }

void UIManager::NextButton() {
    Show(loadingPanel, true);

    // The tutorial takes its own way out and returns early, so the choice of the next mode below
    // does not apply to it.
    if (Prefs().GetInt(keys::GameStates) == 0) {
        // The tutorial's complete panel: the menu opens on its main panel from now on.
        MainMenu::menuPanel = true;
        // From now on ApplyMissionData reads real mission data and StartBtnBriefingPanel shows the
        // pause button.
        Prefs().SetInt(keys::GameStates, 1);
        // Loads at once, whereas the other modes wait kNextDelay behind the loading panel.
        LoadMenu();
        EngineAnalytics::Send("Complt_Next_clicked", {{"start", 1}});
        return;
    }

    // After the last mission of a mode the menu opens on the next mode. The arcade list only
    // opens once arcade is unlocked; before that the menu stays on the brave-heart list.
    const int mode = CurrentMode();
    StoredSettings& prefs = Prefs();
    // Brave heart moves on from number 6 upwards, and only with mode_arcade_lock at 1, the value
    // that means open. Campaign moves on from 35 - 1 = 34 upwards. In any other case the mode
    // stays as it is.
    if (mode == mode_selection_script::kBraveHeart && prefs.GetInt(keys::level_num_brave) > kLastBraveMission &&
        prefs.GetInt(keys::mode_arcade_lock) == 1)
        mode_selection_script::game_mode_number = mode_selection_script::kArcade;
    else if (mode == mode_selection_script::kCampaign && prefs.GetInt(keys::level_num) >= totalCampaignLevels - 1)
        mode_selection_script::game_mode_number = mode_selection_script::kBraveHeart;
    Invoke("LoadHomeAfterFewSec", kNextDelay);
}

// --- failure ---------------------------------------------------------------------------------

void UIManager::LevelFail() {
    // A failure can come before the opening sequence has applied the data, so the search is
    // repeated when nothing is held yet.
    if (!currentLevelData) currentLevelData = MissionData();
    const std::string stated = currentLevelData ? currentLevelData->failReasonStatement : std::string();
    // The default is used both when there is no mission data and when the data gives an empty
    // reason.
    Write(failReason, stated.empty() ? std::string(kDefaultFailReason) : stated);

    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->playLevelFailed();
    // One failed try counts once, however many fail triggers go off in it.
    if (!isFailed) ++AnalyticScript::totalNumberOfFailed;

    // The controls and the gun view go at once, while the scene camera stays on for another second
    // until DelayFailPanelActive hides it behind the panel.
    Show(controllerPanel, false);
    Show(gunCameraaa, false);
    Invoke("DelayFailPanelActive", kFailPanelDelay);
    // Must stay below the test that counts the failure; set any earlier, it would keep the first
    // failure from being counted.
    isFailed = true;
}

void UIManager::DelayFailPanelActive() {
    Show(failPanel, true);
    HideBothCameras();
}

void UIManager::FailPanelWork() {
    Show(failPanelButtons, true);
    Show(topBar, true);

    // The skip offer stands only on the newest mission of the mode.
    StoredSettings& prefs = Prefs();
    // Each mode compares its own pair of stored keys, the selected mission against the progress
    // made.
    switch (CurrentMode()) {
        case mode_selection_script::kCampaign: {
            const int selected = prefs.GetInt(keys::level_num);
            // The same rule as in PauseGame, here applied to the fail panel's button.
            Show(skipFail, selected == prefs.GetInt(keys::level_complete) && selected < totalCampaignLevels);
            break;
        }
        case mode_selection_script::kArcade: {
            const int selected = prefs.GetInt(keys::level_num_arcade);
            // Strict against 14, so mission 13 can still be skipped when it is the newest and 14
            // cannot.
            Show(skipFail, selected == prefs.GetInt(keys::level_complete_arcade) && selected < kArcadeMissions);
            break;
        }
        case mode_selection_script::kBraveHeart: {
            const int selected = prefs.GetInt(keys::level_num_brave);
            // Unlike the other two modes, this one can only hide the button. Mission 6 as the
            // newest leaves it as the scene has it; mission 7 hides it.
            if (selected != prefs.GetInt(keys::level_complete_brave) || selected > kBraveSkipLimit)
                Show(skipFail, false);
            break;
        }
        default: break;  // zombie mode leaves it as the scene has it
    }

    // Pauses the listener whatever the stored sound setting is, unlike the volume changes guarded
    // by SoundFullOn.
    AudioListener::SetPause(true);
}

void UIManager::skip_level_by_reward_fun() {
    _ads_manager* ads = _ads_manager::Instance();
    if (ads) ads->dontDisableTimeScale = true;  // leaving the app for the video must not freeze time
    // Asked for after the flag is set, since showing the video can take the player out of the app
    // straight away.
    AskForRewardedVideo(kSkipLevelReward);
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) {
        client->isLargeBannerShow = false;
        client->HideLargeBanner(true);
        client->HideBanners(false);
    }
}

// --- rewards and coins -----------------------------------------------------------------------

void UIManager::double_reward_ad_function() { AskForRewardedVideo(kDoubleReward); }

void UIManager::AddCoinsToReward_complete_panel() {
    Show(doubleRewardBtn, false);
    Show(topBar, false);
    Show(reward_panel, true);
    CompleteMissionAnimatedScore* score = CompleteMissionAnimatedScore::instance.get();
    // Without a score object the panel shows 0 and the claim later adds nothing.
    const int total = score ? score->TotalReward : 0;
    Write(totalRewardTxt, std::to_string(total));
    // A total of 250 shows 500. The saturating product stops at the limit of int instead of
    // wrapping to a negative number.
    Write(doubleRewardTxt, std::to_string(SaturatingMul(2, total)));
    if (score && score->TotalText) score->TotalText->SetText(std::to_string(SaturatingMul(2, total)));
    // No coins are paid here; this only allows RewardClaim to pay once.
    rewardToClaim_ = true;
}

void UIManager::RewardClaim() {
    // The first total was banked when the panel opened; the claim pays it once more, and
    // only for a video that was watched.
    if (rewardToClaim_) {
        // Cleared before paying, so a second press adds nothing and just closes the panel.
        rewardToClaim_ = false;
        const int total = CompleteMissionAnimatedScore::instance ? CompleteMissionAnimatedScore::instance->TotalReward : 0;
        // With 1000 coins and a total of 250, the panel's opening made it 1250 and the claim makes
        // it 1500. The sum saturates, so a huge balance cannot turn negative.
        Prefs().SetInt(keys::bc_coins, SaturatingAdd(Prefs().GetInt(keys::bc_coins), total));
    }
    // Runs after the stored balance has changed, because the labels are filled from storage.
    UpdateCoinsTxts();
    Show(reward_panel, false);
    Show(topBar, true);
}

// Shows what is stored, not a running figure, so code that changes a balance must store it before
// calling this.
void UIManager::UpdateCoinsTxts() {
    const std::string coins = std::to_string(Prefs().GetInt(keys::bc_coins));
    const std::string cash = std::to_string(Prefs().GetInt(keys::kc_coins));
    Write(coinsTxt, coins);
    Write(coinsShopTxt, coins);
    Write(cashTxt, cash);
    Write(cashShopTxt, cash);
}

void UIManager::Shop_show() {
    Show(topBar, false);
    Show(shopPanel, true);
    // The large banner may still be up from the pause panel, which puts it in the top right
    // corner.
    adrequests::HideLargeBanner();
}

void UIManager::Shop_close() { Show(shopPanel, false); }

// --- zombie mode -----------------------------------------------------------------------------

void UIManager::MyFun_endzombie() {
    Show(revivePanel, false);
    Show(zombieFailPanel, true);
    if (ZombieModeManager* zombie = ZombieModeManager::instance.get()) zombie->score_saver_fun();
    Show(topBar, true);
    // Raises the HUD's canvas so that the results draw over canvases with a lower sorting order.
    if (auto* canvas = GetComponentInParent<Canvas>()) canvas->SetSortingOrder(kResultsSortingOrder);
    // Reports the failure to the referee as well, since this path does not go through LevelFail or
    // set isFailed.
    if (GameStat::instance) GameStat::instance->flag_fail = true;
    adrequests::ShowLargeBannerTopRight();
}

void UIManager::revive_by_reward_fun() { AskForRewardedVideo(kReviveReward); }

// This and the two ammo methods below only pass the press on, and do nothing in a scene without a
// Level_zombie_work.
void UIManager::zombie_free_ammo_one_mission() {
    if (Level_zombie_work* zombie = Level_zombie_work::instance.get()) zombie->free_ammo_one_missionreward_fun();
}

void UIManager::zombie_unlimited_ammo() {
    if (Level_zombie_work* zombie = Level_zombie_work::instance.get()) zombie->free_ammo_fun();
}

void UIManager::zombie_unlimited_ammo_off() {
    if (Level_zombie_work* zombie = Level_zombie_work::instance.get()) zombie->free_ammo_fun_off();
}

// --- reflection ------------------------------------------------------------------------------

void UIManager::Reflect(ClassBuilder<UIManager>& c) {
    using U = UIManager;
    // Scene wiring finds members by these strings, and the names given to Invoke appear here too.
    // Renaming a member therefore means changing its entry, the scenes that use it and any Invoke
    // call together. The private flags are left out and so cannot be set from a scene.
    c.Field("waitTime", &U::waitTime)
        .Field("isFailed", &U::isFailed)
        .Field("currentLevelData", &U::currentLevelData)
        .Field("totalCampaignLevels", &U::totalCampaignLevels)
        .Field("text_long_desp", &U::text_long_desp)
        .Field("controllerPanel", &U::controllerPanel)
        .Field("pausePanel", &U::pausePanel)
        .Field("loadingPanel", &U::loadingPanel)
        .Field("shopPanel", &U::shopPanel)
        .Field("completePanel", &U::completePanel)
        .Field("rateusPanel", &U::rateusPanel)
        .Field("briefingPanel", &U::briefingPanel)
        .Field("briefingPanelCutScene", &U::briefingPanelCutScene)
        .Field("failPanel", &U::failPanel)
        .Field("revivePanel", &U::revivePanel)
        .Field("reward_panel", &U::reward_panel)
        .Field("loading_panel", &U::loading_panel)
        .Field("zombieFailPanel", &U::zombieFailPanel)
        .Field("pauseBtn", &U::pauseBtn)
        .Field("topBar", &U::topBar)
        .Field("moneyButton", &U::moneyButton)
        .Field("stealthButton", &U::stealthButton)
        .Field("fireBtn", &U::fireBtn)
        .Field("completePanelButons", &U::completePanelButons)
        .Field("failPanelButtons", &U::failPanelButtons)
        .Field("nextButton", &U::nextButton)
        .Field("skipFail", &U::skipFail)
        .Field("skipPause", &U::skipPause)
        .Field("skip_bullet_effect_btn", &U::skip_bullet_effect_btn)
        .Field("doubleRewardBtn", &U::doubleRewardBtn)
        .Field("homeBtn", &U::homeBtn)
        .Field("tutorialObjective", &U::tutorialObjective)
        .Field("targetText", &U::targetText)
        .Field("split_screen_img_lvl13", &U::split_screen_img_lvl13)
        .Field("cut_scene_objects", &U::cut_scene_objects)
        .Field("breifCameraOnStart", &U::breifCameraOnStart)
        .Field("gunCameraaa", &U::gunCameraaa)
        .Field("mainCameraaa", &U::mainCameraaa)
        .Field("coinsTxt", &U::coinsTxt)
        .Field("cashTxt", &U::cashTxt)
        .Field("coinsShopTxt", &U::coinsShopTxt)
        .Field("cashShopTxt", &U::cashShopTxt)
        .Field("totalRewardTxt", &U::totalRewardTxt)
        .Field("doubleRewardTxt", &U::doubleRewardTxt)
        .Field("zoomCounterText", &U::zoomCounterText)
        .Field("failReason", &U::failReason)
        .Field("missionNumberTxt", &U::missionNumberTxt)
        .Field("mission_short_briefing", &U::mission_short_briefing)
        .Field("mission_detail_briefing", &U::mission_detail_briefing)
        .Field("zoomSlider", &U::zoomSlider)
        .Field("mission_desp_sound", &U::mission_desp_sound)
        .Field("scope_clicking_sound", &U::scope_clicking_sound)
        .Field("audioStartSoundEffect", &U::audioStartSoundEffect)
        .Field("disableButtonForTutorial", &U::disableButtonForTutorial)
        .Field("level17_text", &U::level17_text)
        .Field("short_briefing_text_cut_scene", &U::short_briefing_text_cut_scene)
        .Field("long_briefing_text_cut_scene", &U::long_briefing_text_cut_scene)
        .Field("warningImg", &U::warningImg)
        .Field("white_cut_scene_panel", &U::white_cut_scene_panel)
        .Field("bloodImg", &U::bloodImg)
        .Field("killedInocentSound", &U::killedInocentSound)
        .Field("timer", &U::timer)
        .Field("totalKills", &U::totalKills)
        .Field("bullet_counter_text", &U::bullet_counter_text)
        .Field("sniperScope", &U::sniperScope)
        .Field("assaultScope", &U::assaultScope)
        .Field("bulletLostImg", &U::bulletLostImg)
        .Field("zombieStuff", &U::zombieStuff)
        .Field("loadingUTMAdPanel", &U::loadingUTMAdPanel)
        .Field("cross_promo_banner_val", &U::cross_promo_banner_val)
        .Field("zoom_counter_text", &U::zoom_counter_text)
        .Method("ZoomSlider", &U::ZoomSlider)
        .Method("FireBtn", &U::FireBtn)
        .Method("HoldBreathBtn", &U::HoldBreathBtn)
        .Method("Swipe", &U::Swipe)
        .Method("skip_bullet_effect_fun", &U::skip_bullet_effect_fun)
        .Method("StartBtnBriefingPanel", &U::StartBtnBriefingPanel)
        .Method("TurnOnHUD", &U::TurnOnHUD)
        .Method("PauseGame", &U::PauseGame)
        .Method("resume_game", &U::resume_game)
        .Method("restart_level", &U::restart_level)
        .Method("load_home", &U::load_home)
        .Method("LoadHomeAfterFewSec", &U::LoadHomeAfterFewSec)
        .Method("NextButton", &U::NextButton)
        .Method("LevelFail", &U::LevelFail)
        .Method("DelayFailPanelActive", &U::DelayFailPanelActive)
        .Method("FailPanelWork", &U::FailPanelWork)
        .Method("skip_level_by_reward_fun", &U::skip_level_by_reward_fun)
        .Method("double_reward_ad_function", &U::double_reward_ad_function)
        .Method("AddCoinsToReward_complete_panel", &U::AddCoinsToReward_complete_panel)
        .Method("RewardClaim", &U::RewardClaim)
        .Method("UpdateCoinsTxts", &U::UpdateCoinsTxts)
        .Method("Shop_show", &U::Shop_show)
        .Method("Shop_close", &U::Shop_close)
        .Method("DisableTutObjective", &U::DisableTutObjective)
        .Method("mission_init_work", &U::mission_init_work)
        .Method("MyFun_endzombie", &U::MyFun_endzombie)
        .Method("revive_by_reward_fun", &U::revive_by_reward_fun)
        .Method("zombie_free_ammo_one_mission", &U::zombie_free_ammo_one_mission)
        .Method("zombie_unlimited_ammo", &U::zombie_unlimited_ammo)
        .Method("zombie_unlimited_ammo_off", &U::zombie_unlimited_ammo_off);
}

}  // namespace sniper
