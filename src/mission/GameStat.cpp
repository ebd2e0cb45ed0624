#include "mission/GameStat.h"
#include "core/Saturating.h"

#include <cmath>
#include <exception>

#include "actors/DamageManager.h"
#include "analytics/AnalyticScript.h"
#include "mission/SoundControllerGamePlay.h"
#include "mission/SoundManagerForCompletePanel.h"
#include "mission/UIManager.h"
#include "mission/mission_initial_work.h"
#include "platform/camera/Camera.h"
#include "ads/_ads_manager.h"
#include "core/AdRequests.h"
#include "core/GameProgress.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "weapon/FPSInputControllerMobile.h"

SNIPER_COMPONENT(sniper::GameStat)

namespace sniper {

namespace {

constexpr const char* kMenuScene = "Menu Scene";

// The step that needs the HUD, the touch controller or a sound component is skipped in a
// scene without one.

UIManager* Hud() { return UIManager::instance.get(); }

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class Field> void SetHudObject(Field UIManager::*field, bool on) {
    if (UIManager* hud = Hud()) SetActive(hud->*field, on);
}

// The complete panel covers the scene: its cameras stop drawing.
void HideBothCameras() {
    UIManager* hud = Hud();
    if (!hud) return;
    if (hud->gunCameraaa) hud->gunCameraaa->SetEnabled(false);
    if (hud->mainCameraaa) hud->mainCameraaa->SetEnabled(false);
}

void StopFireInput() {
    if (FPSInputControllerMobile::instance) FPSInputControllerMobile::instance->shoot_bool = false;
}

int CurrentMode() { return mode_selection_script::game_mode_number; }

}  // namespace

// --- lifecycle --------------------------------------------------------------------------

void GameStat::Awake() {
    instance = this;
    isLevelWin = false;
    Time::SetTimeScale(1.0f);
}

void GameStat::Start() {
    AudioListener::SetVolume(1.0f);
    adrequests::LoadInterstitialIfNone();
    if (Prefs().GetInt(keys::tutorial_level) != 0)
        adrequests::ShowSmallBannerTop();
    else
        tutorial = true;
}

void GameStat::OnDisable() { StopAllRoutines(); }

void GameStat::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// --- the win ----------------------------------------------------------------------------

void GameStat::CompleteFun() {
    // A mission that has failed cannot be won afterwards, whichever counter or camera asks
    // (a civilian's death in zombie mode, the last target's bullet landing after a fail
    // trigger). A second completion (the counter and the bullet camera can both end the
    // same mission) would advance and report twice; `isLevelWin` cannot tell, because the
    // counter raises it three seconds ahead of us.
    if (IsLost() || completed_) return;

    completed_ = true;
    CheckPauseFlag = false;
    isLevelWin = true;
    StopFireInput();
    CurrentTrace().Emit("result", {{"value", "won"}});

    if (Prefs().GetInt(keys::tutorial_level) != 0) {
        if (progress::AdvanceModeProgress(CurrentMode())) playingLevelFirstTime = true;
    } else {
        // The first-run tutorial: it unlocks nothing but marks the tutorial as done.
        Prefs().SetInt(keys::tutorial_level, 1);
        EngineAnalytics::Send("Tutorial_complet_bef_ad", {{"start", 1}});
    }

    Invoke("LevelCompleteAfterWork", kCompletePanelDelay);
    SetActive(GunView.get(), false);
    SetHudObject(&UIManager::failPanel, false);
    SetHudObject(&UIManager::controllerPanel, false);
}

void GameStat::LevelCompleteAfterWork() {
    Check_LevelComplete_Analytics();

    // The panel's score component banks the reward when it first runs.
    SetHudObject(&UIManager::completePanel, true);
    HideBothCameras();
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->playLevelComplete_animation_sound();
    RaiseHudForResults();

    Invoke("top_bar_on_complete", kTopBarDelay);
    Invoke("ShowAds", kShowAdsDelay);

    // The panel's own sounds are a nicety: nothing that goes wrong there stops the results.
    try {
        if (SoundManagerForCompletePanel::ins) SoundManagerForCompletePanel::ins->DisableCompleteSounds();
    } catch (const std::exception&) {
    }
}

void GameStat::ShowAds() {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->isCompleteInterstitialAdCanShow = false;
    adrequests::ShowLargeBannerTopRight();
    adrequests::ShowInterstitial(1.0f);
    if (Prefs().GetInt(keys::GameStates) == 0) EngineAnalytics::Send("Tutorial_complet_aft_ad", {{"start", 1}});
}

void GameStat::top_bar_on_complete() {
    SetHudObject(&UIManager::completePanelButons, true);
    SetHudObject(&UIManager::topBar, true);
    HideBothCameras();
    AdFunComplete();
}

void GameStat::AdFunComplete() {
    // The rate-us prompt after the fifth and after the twentieth campaign mission.
    const int progress = Prefs().GetInt(keys::level_complete);
    const int rate = Prefs().GetInt(keys::FirstRate);
    int next = -1;
    if (progress == 5 && rate == 0) next = 1;
    if (progress == 20 && rate == 1) next = 2;
    if (next < 0) return;
    SetHudObject(&UIManager::rateusPanel, true);
    Prefs().SetInt(keys::FirstRate, next);
    adrequests::ShowLargeBannerTopRight();
}

std::string GameStat::LevelCompleteEventName(int mode, int index) {
    const std::string level = std::to_string(index + 1);
    switch (mode) {
        case 0: return "Level_Complete_" + level + "_campaign";
        case 1: return "Level_Complete_" + level + "_arcade";
        case 2: return "Level_Complete_" + level + "_braveheart";
        default: return {};
    }
}

void GameStat::Check_LevelComplete_Analytics() {
    // The very first complete panel (the tutorial's) reports only that.
    if (Prefs().GetInt(keys::level_tutorial_comp_check) == 0) {
        Prefs().SetInt(keys::level_tutorial_comp_check, 1);
        EngineAnalytics::Send("Level_tutorial_complete", {{"complete", 1}});
        return;
    }

    // The player's health, from the mission's statistics collector when the scene has one.
    if (AnalyticScript* stats = AnalyticScript::intance.get(); stats && stats->playerDamage)
        AnalyticScript::playerHealth = stats->playerDamage->hp;

    AnalyticScript::totalTimeTakenByLevel =
        static_cast<int>(std::trunc(Time::time())) - AnalyticScript::totalTimeTakenByLevel;
    for (int n = 0; n < keys::kGunCount; ++n)
        if (Prefs().GetInt(keys::Composed(keys::gun, n)) == 1) ++AnalyticScript::totalGunsPurchased;

    const int mode = CurrentMode();
    keys::Key selected = keys::SelectedKey(mode);
    const bool hasLevels = mode >= 0 && mode <= 2;
    const int level = hasLevels ? SaturatingAdd(Prefs().GetInt(selected), 1) : 0;
    const std::string name = LevelCompleteEventName(mode, level - 1);
    // Zombie mode has no numbered missions; its results are reported by the zombie game.
    if (!name.empty())
        EngineAnalytics::Send(name, {{"level_index", level},
                                     {"total_gun_purchased", AnalyticScript::totalGunsPurchased},
                                     {"total_Time_Taken", AnalyticScript::totalTimeTakenByLevel},
                                     {"total_level_failed", AnalyticScript::totalNumberOfFailed},
                                     {"total_bullets_fired", AnalyticScript::numberOfBulletsFired}});
    AnalyticScript::totalNumberOfFailed = 0;
}

// --- the loss ---------------------------------------------------------------------------

void GameStat::MainFail() {
    StopFireInput();
    if (mission_initial_work::instance) mission_initial_work::instance->halt_everyone();
    flag_fail = true;
    RecordLoss();
    // The HUD shows the reason and the fail sound, counts the failure, hides the controls
    // and the gun, brings the fail panel a second later and records that it failed.
    if (UIManager* hud = Hud()) hud->LevelFail();
    Invoke("Forfail_Panel", kFailPanelWorkDelay);
    RaiseHudForResults();
}

void GameStat::ZombieGameLost() {
    flag_fail_zombie = true;
    RecordLoss();
}

bool GameStat::IsLost() const {
    // The HUD records the failure it showed; our own flags cover a scene without a HUD.
    return lost_ || flag_fail || flag_fail_zombie || (Hud() && Hud()->isFailed);
}

void GameStat::RecordLoss() {
    lost_ = true;
    if (resultReported_) return;
    resultReported_ = true;
    CurrentTrace().Emit("result", {{"value", "lost"}});
}

void GameStat::Forfail_Panel() {
    AdforFailedPanel();
    if (UIManager* hud = Hud()) hud->FailPanelWork();
}

void GameStat::AdforFailedPanel() {
    adrequests::ShowLargeBannerTopRight();
    adrequests::ShowInterstitial(1.0f);
}

void GameStat::top_bar_on_fail() {
    SetHudObject(&UIManager::failPanelButtons, true);
    SetHudObject(&UIManager::topBar, true);
}

void GameStat::RaiseHudForResults() {
    UIManager* hud = Hud();
    if (!hud) return;
    if (hud->moneyButton)
        if (auto* button = hud->moneyButton->GetComponent<Button>())
            button->SetInteractable(Prefs().GetInt(keys::GameStates) != 0);
    if (auto* canvas = hud->GetComponentInParent<Canvas>()) canvas->SetSortingOrder(kResultsSortingOrder);
}

// --- restart, shop, skip ----------------------------------------------------------------

void GameStat::RestartFun() {
    Time::SetTimeScale(1.0f);
    Scenes().ReloadActiveScene();
}

void GameStat::ShopCloseInGame() {
    SetHudObject(&UIManager::shopPanel, false);
    if (CheckPauseFlag || flag_fail) adrequests::ShowLargeBannerTopRight();
}

void GameStat::skip_level_reward_return() {
    // Back on the level selection, which then offers the next mission.
    MainMenu::menuPanel = false;
    // Progress moves on exactly as for a win, but no first-time reward is paid.
    progress::AdvanceModeProgress(CurrentMode());
    Time::SetTimeScale(1.0f);
    adrequests::HideLargeBanner();
    adrequests::HideBanners();
    SetHudObject(&UIManager::loadingPanel, true);
    Check_LevelComplete_Analytics();
    Scenes().LoadScene(kMenuScene);
}

}  // namespace sniper
