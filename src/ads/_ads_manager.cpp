/*
 * Decides what the ad client is asked for and grants the rewards. Awake has to run before Start,
 * because it picks the device tier that Start turns into a quality level and, on the lowest tier,
 * into static interstitials. A rewarded request leaves its code in rewardCounter, and GetReward
 * later pays whichever code is there at that moment. The client is looked up at each use rather
 * than held, so its absence only skips that step.
 */
#include "ads/_ads_manager.h"

#include "ads/AdsManager_Mediation.h"
#include "ads/RewardGrant.h"
#include "arsenal/GunSelection.h"
#include "core/StoredKeys.h"
#include "crosspromo/UTM_Handler.h"
#include "frontend/MainMenu.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/camera/QualitySettings.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepFirstInstance.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/trace/Trace.h"

SNIPER_COMPONENT(sniper::_ads_manager)

namespace sniper {

// The search serves callers that arrive while no instance is published; its result is not stored
// here.
_ads_manager* _ads_manager::Instance() {
    if (_instance) return _instance.get();
    return FindObjectOfType<_ads_manager>();
}

void _ads_manager::Awake() {
    // One facade serves the whole run; a scene's own copy would request every ad twice.
    if (!KeepFirstInstance(_instance, this)) {
        // Start reads this flag, so a duplicate neither sets the quality nor launches a second
        // round of start-up ads.
        duplicate_ = true;
        return;
    }
    isRecessionShown = false;
    rewardCounter = 0;
    failOnlyOnce = 0;

    const OperatingSystem* os = OperatingSystem::Get();
    // -1 is passed when there is no operating system object to ask for the memory size.
    deviceCalliber = DeviceCalliberForMemory(os ? os->SystemMemorySizeMb() : -1);
}

void _ads_manager::Start() {
    if (duplicate_) return;
    dontDisableTimeScale = false;
    QualitySettings::SetQualityLevel(QualityLevelFor(deviceCalliber));
    if (deviceCalliber == DeviceCalliber::lowDevice)
        if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) {
            // Video interstitials are too heavy for the lowest tier.
            client->interstitialID = client->interstitialStaticID;
            client->interstitialResessionID = client->interstitialStaticID;
        }
    StartRoutine(StartUpAds());
}

// The waits run in real time, so the steps fall 6.5 s, 8 s and 9 s after the start whatever the
// time scale. The client is fetched again after each wait because it may have gone meanwhile. The
// network is checked once, before the first wait.
Routine _ads_manager::StartUpAds() {
    if (!IsInternetConnection()) co_return;
    co_await WaitForSecondsRealtime(6.5f);
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance(); client && client->IsInterstitialLoaded())
        client->ShowInterstitial(1.0f);
    co_await WaitForSecondsRealtime(1.5f);
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance(); client && !client->IsInterstitialLoaded())
        client->LoadInterstitial(InterstitialType::interstitial);
    co_await WaitForSecondsRealtime(1.0f);
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance(); client && !client->IsRewardedLoaded())
        client->LoadRewardedAd(RewardedType::rewardedVideo);
}

void _ads_manager::OnDestroy() {
    StopAllRoutines();
    // Only the published facade clears the reference; a duplicate being destroyed must leave the
    // real one in place.
    if (_instance.get() == this) _instance.reset();
}

bool _ads_manager::IsInternetConnection() {
    const OperatingSystem* os = OperatingSystem::Get();
    const NetworkReachability r = os ? os->InternetReachability() : NetworkReachability::NotReachable;
    isInternetAvailable = r == NetworkReachability::ViaCarrier || r == NetworkReachability::ViaLocalArea;
    return isInternetAvailable;
}

void _ads_manager::show_rewarded_video(int code) {
    // The request is what the player asked for, so it is reported even without a network.
    CurrentTrace().Emit("ad", {{"kind", "rewarded"}, {"action", "request"}, {"code", code}});
    if (!IsInternetConnection()) return;
    // Stored before the video is shown or loaded, since GetReward reads it when the video ends.
    rewardCounter = code;
    if (IsRewardedLoaded())
        ShowRewardedVideo();
    else
        LoadRewardedVideo();
}

void _ads_manager::ShowRewardedVideoWithRequest() { show_rewarded_video(rewardCounter); }

bool _ads_manager::IsRewardedLoaded() const {
    const AdsManager_Mediation* client = AdsManager_Mediation::Instance();
    return client && client->IsRewardedLoaded();
}

void _ads_manager::ShowRewardedVideo() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance(); client && client->IsRewardedLoaded()) {
        client->ShowRewardedAd();
        return;
    }
    if (!no_ads_available) return;
    no_ads_available->SetActive(true);
    // The call is made by name, so renaming DisableLoadingPanel means changing this string too.
    Invoke("DisableLoadingPanel", kNoAdsNoticeSeconds);
}

void _ads_manager::DisableLoadingPanel() {
    if (no_ads_available) no_ads_available->SetActive(false);
}

void _ads_manager::LoadRewardedVideo() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->LoadRewardedAd(RewardedType::rewardedVideo);
}

// The client's own interstitial comes first. The promotion is tried when the client is absent or
// has nothing loaded, and after it a load is requested so that a later call can find an ordinary
// interstitial.
void _ads_manager::ShowInterstitial(float afterAdTimeScale) {
    if (!IsInternetConnection()) return;
    AdsManager_Mediation* client = AdsManager_Mediation::Instance();
    if (client && client->IsInterstitialLoaded()) {
        client->HideSmallBanner(false);
        client->HideLargeBanner(false);
        client->ShowInterstitial(afterAdTimeScale);
        // Interstitials shown while isCompleteInterstitialAdCanShow is still true leave the second
        // flag untouched.
        if (!isCompleteInterstitialAdCanShow) isCompleteInterstitialAdShown = true;
    } else if (ShowPromotionInterstitial()) {
        if (client) {
            client->HideSmallBanner(false);
            client->HideLargeBanner(false);
            if (!client->IsInterstitialLoaded()) client->LoadInterstitial(InterstitialType::interstitial);
        }
        isInterstialUTMShowing = true;
    }
    EngineAnalytics::Send("show_interstitial" + std::to_string(interstitialCount));
}

// False tells ShowInterstitial that nothing was shown, so the banners stay and
// isInterstialUTMShowing is not set.
bool _ads_manager::ShowPromotionInterstitial() {
    UTM::UTM_Handler* promotion = UTM::UTM_Handler::Instance();
    if (!promotion || !promotion->IsInterstitualUTMLoaded()) return false;
    promotion->ShowInterstitialUTM();
    return true;
}

void _ads_manager::ClaimGunSelection() {
    Engine* engine = Engine::Current();
    if (!engine || engine->scenes().activeSceneName() != "Menu Scene") return;
    const MainMenu* menu = MainMenu::instance.get();
    // activeInHierarchy also covers the panel's parents: a panel switched on under a hidden parent
    // does not count as open.
    if (!menu || !menu->gunSelectionPanel || !menu->gunSelectionPanel->activeInHierarchy()) return;
    GunSelection* selection = GunSelection::Instance();
    if (!selection) return;
    if (selection->category_val == GunSelection::kBulletsCategory)
        selection->bullet_click_fun(Prefs().GetInt(keys::bullet));
    else
        selection->ChangeGun(Prefs().GetInt(keys::gun));
}

void _ads_manager::GetReward() {
    // Copied so that the grant and the trace name the same code even if rewardCounter changes
    // while the grant runs.
    const int code = rewardCounter;
    try {
        rewardgrant::Grant(code);
    } catch (...) {
        return;  // a failed grant is neither counted nor reported
    }
    CurrentTrace().Emit("ad", {{"kind", "rewarded"}, {"action", "grant"}, {"code", code}});
    // Raised before the event is sent, so the first grant is reported as "show_rewarded1".
    ++rewardedCount;
    EngineAnalytics::Send("show_rewarded" + std::to_string(rewardedCount));
}

}  // namespace sniper
