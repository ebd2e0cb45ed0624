/*
 * Routes the game's ad requests to two objects that are looked up again on each call. Banners and
 * the interstitial pre-load go to AdsManager_Mediation, while showing an interstitial or a
 * rewarded video goes to _ads_manager. Nothing is queued or returned, so a caller cannot tell
 * whether a request was dropped.
 */
#include "core/AdRequests.h"

#include "ads/AdsManager_Mediation.h"
#include "ads/_ads_manager.h"
#include "platform/engine/Engine.h"

namespace sniper::adrequests {

namespace {

void ShowBanner(BannerType kind, AdPosition position) {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->ShowBanner(kind, position);
}

void TraceRequest(const char* kind, int code) {
    if (Engine* engine = Engine::Current())
        engine->trace().Emit("ad", {{"kind", kind}, {"action", "request"}, {"code", code}});
}

}  // namespace

void ShowLargeBannerTopRight() { ShowBanner(BannerType::LargeBannerType, AdPosition::TopRight); }

void ShowSmallBannerTop() { ShowBanner(BannerType::SmallBannerType, AdPosition::Top); }

void HideLargeBanner() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->HideLargeBanner(false);
}

void HideBanners() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->HideBanners(false);
}

void LoadInterstitialIfNone() {
    // The client loads only when it holds no interstitial, so asking is enough.
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance())
        client->LoadInterstitial(InterstitialType::interstitial);
}

void ShowInterstitial(float afterAdTimeScale) {
    // Traced before the facade is looked up, so the request is recorded even when there is no
    // facade to pass it to.
    TraceRequest("interstitial", 0);
    if (_ads_manager* ads = _ads_manager::Instance()) ads->ShowInterstitial(afterAdTimeScale);
}

void ShowRewardedVideo(int rewardCode) {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(rewardCode);
}

}  // namespace sniper::adrequests
