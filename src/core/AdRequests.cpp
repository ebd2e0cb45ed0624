#include "core/AdRequests.h"

#include "actors/ComponentByName.h"
#include "ads/_ads_manager.h"
#include "platform/engine/Engine.h"

namespace sniper::adrequests {

namespace {

// The ad client's banner kinds and positions, as its interface numbers them.
constexpr int kSmallBannerType = 0;
constexpr int kLargeBannerType = 1;
constexpr int kBannerTop = 0;
constexpr int kBannerTopRight = 3;
constexpr int kPlainInterstitial = 0;

// when AdsManager_Mediation exists: call it through its header and instance
Component* AdClient() { return byname::Find("AdsManager_Mediation"); }

void ShowBanner(int kind, int position) {
    // The client shows one kind and hides the others; it takes the kind and the position
    // together, which a call by name cannot carry.
    // when AdsManager_Mediation exists: AdsManager_Mediation::Instance()->ShowBanner(kind, position)
    (void)kind;
    (void)position;
}

void TraceRequest(const char* kind, int code) {
    if (Engine* engine = Engine::Current())
        engine->trace().Emit("ad", {{"kind", kind}, {"action", "request"}, {"code", code}});
}

}  // namespace

void ShowLargeBannerTopRight() { ShowBanner(kLargeBannerType, kBannerTopRight); }

void ShowSmallBannerTop() { ShowBanner(kSmallBannerType, kBannerTop); }

void HideLargeBanner() { byname::Call(AdClient(), "HideLargeBanner", false); }

void HideBanners() { byname::Call(AdClient(), "HideBanners", false); }

void LoadInterstitialIfNone() {
    // The client loads only when it holds no interstitial, so asking is enough.
    byname::Call(AdClient(), "LoadInterstitial", kPlainInterstitial);
}

void ShowInterstitial(float afterAdTimeScale) {
    TraceRequest("interstitial", 0);
    // when _ads_manager has ShowInterstitial: call it directly
    byname::Call(_ads_manager::Instance(), "ShowInterstitial", afterAdTimeScale);
}

void ShowRewardedVideo(int rewardCode) {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(rewardCode);
}

}  // namespace sniper::adrequests
