#pragma once
// The ad requests that the boot, menu and mission-result code makes: banners, the
// interstitial and the pre-load. They go to the ad client (`AdsManager_Mediation`) and to
// the facade (`_ads_manager`); each is skipped while its object is missing.
//
// None of these is meant for per-frame paths.

namespace sniper::adrequests {

/// Shows the large banner at the top right (hiding the other banner kinds).
void ShowLargeBannerTopRight();
/// Shows the small banner at the top.
void ShowSmallBannerTop();
/// Hides the large banner.
void HideLargeBanner();
/// Hides every banner kind.
void HideBanners();
/// Asks the ad client to load the plain interstitial unless one is loaded already.
void LoadInterstitialIfNone();
/// Asks the facade for an interstitial; `afterAdTimeScale` is restored when it closes.
/// The request is reported to the trace ("ad" kind=interstitial action=request).
void ShowInterstitial(float afterAdTimeScale);
/// Asks the facade for the rewarded video of `rewardCode` (the facade reports the request).
void ShowRewardedVideo(int rewardCode);

}  // namespace sniper::adrequests
