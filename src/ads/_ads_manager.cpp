#include "ads/_ads_manager.h"

#include "ads/RewardGrant.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/camera/QualitySettings.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/trace/Trace.h"

SNIPER_COMPONENT(sniper::_ads_manager)

namespace sniper {

_ads_manager* _ads_manager::Instance() {
    if (_instance) return _instance.get();
    return FindObjectOfType<_ads_manager>();
}

void _ads_manager::Awake() {
    if (_instance && _instance.get() != this) {
        // One facade serves the whole run; a scene's own copy would request every ad twice.
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    _instance = this;
    DontDestroyOnLoad(gameObject());
    isRecessionShown = false;
    rewardCounter = 0;
    failOnlyOnce = 0;

    const OperatingSystem* os = OperatingSystem::Get();
    deviceCalliber = DeviceCalliberForMemory(os ? os->SystemMemorySizeMb() : -1);
}

void _ads_manager::Start() {
    if (duplicate_) return;
    dontDisableTimeScale = false;
    QualitySettings::SetQualityLevel(QualityLevelFor(deviceCalliber));
}

void _ads_manager::OnDestroy() {
    StopAllRoutines();
    ForgetRewarded();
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
    rewardCounter = code;
    if (IsRewardedLoaded())
        ShowRewardedVideo();
    else
        LoadRewardedVideo();
}

bool _ads_manager::IsRewardedLoaded() const {
    const AdNetwork* network = AdNetwork::Get();
    return network && rewardedAd_ != 0 && network->IsLoaded(rewardedAd_);
}

void _ads_manager::ShowRewardedVideo() {
    AdNetwork* network = AdNetwork::Get();
    if (network && IsRewardedLoaded() && network->Show(rewardedAd_, rewardCounter)) return;
    if (!no_ads_available) return;
    no_ads_available->SetActive(true);
    Invoke("DisableLoadingPanel", kNoAdsNoticeSeconds);
}

void _ads_manager::DisableLoadingPanel() {
    if (no_ads_available) no_ads_available->SetActive(false);
}

void _ads_manager::LoadRewardedVideo() {
    AdNetwork* network = AdNetwork::Get();
    if (!network || rewardedAd_ != 0) return;
    Ref<_ads_manager> self(this);
    if (!network->initialized()) {
        network->Initialize([self] {
            if (self) self->LoadRewardedVideo();
        });
        return;
    }
    FullScreenAdEvents events;
    // Every answer arrives at the start of a frame; the facade may be gone by then.
    events.earnedReward = [self] {
        if (self) self->GetReward();
    };
    events.closed = events.failedToShow = [self] {
        if (self) self->ForgetRewarded();
    };
    events.failedToLoad = [self](bool) {
        if (self) self->ForgetRewarded();
    };
    rewardedAd_ = network->Load(AdFormat::Rewarded, network->UnitId(AdFormat::Rewarded), std::move(events));
}

void _ads_manager::ForgetRewarded() {
    if (rewardedAd_ == 0) return;
    if (AdNetwork* network = AdNetwork::Get()) network->Destroy(rewardedAd_);
    rewardedAd_ = 0;
}

void _ads_manager::GetReward() {
    const int code = rewardCounter;
    try {
        rewardgrant::Grant(code);
    } catch (...) {
        return;  // a failed grant is neither counted nor reported
    }
    CurrentTrace().Emit("ad", {{"kind", "rewarded"}, {"action", "grant"}, {"code", code}});
    ++rewardedCount;
    EngineAnalytics::Send("show_rewarded" + std::to_string(rewardedCount));
}

}  // namespace sniper
