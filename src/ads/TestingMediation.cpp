/*
 * Forwards test buttons to the ad client, with fixed arguments for each operation. Awake settles
 * which client is used; the handlers then fetch it through Client and do nothing when there is
 * none. Loading and showing are separate steps, and no handler here checks that an ad is loaded
 * before asking to show it.
 */
#include "ads/TestingMediation.h"

SNIPER_COMPONENT(sniper::TestingMediation)

namespace sniper {

void TestingMediation::Awake() {
    // A reference that is already set wins; the component lookup is only the fallback.
    if (!adsManager) adsManager = GetComponent<AdsManager_Mediation>();
}

AdsManager_Mediation* TestingMediation::Client() { return adsManager.get(); }

// The four banner buttons defined inline in the class all come through here, differing only in
// kind and position.
void TestingMediation::Show(BannerType kind, AdPosition position) {
    if (AdsManager_Mediation* c = Client()) c->ShowBanner(kind, position);
}

void TestingMediation::HideBanners() {
    if (AdsManager_Mediation* c = Client()) c->HideBanners(false);
}

void TestingMediation::LoadInterstitial() {
    if (AdsManager_Mediation* c = Client()) c->LoadInterstitial(InterstitialType::interstitial);
}

void TestingMediation::LoadInterstitialStatic() {
    if (AdsManager_Mediation* c = Client()) c->LoadInterstitial(InterstitialType::interstitialStatic);
}

void TestingMediation::ShowInterstitial() {
    // 1.0 is the time scale once the ad is gone, so the game goes on at normal speed.
    if (AdsManager_Mediation* c = Client()) c->ShowInterstitial(1.0f);
}

void TestingMediation::LoadRewardedVideo() {
    if (AdsManager_Mediation* c = Client()) c->LoadRewardedAd(RewardedType::rewardedVideo);
}

void TestingMediation::LoadRewardedInterstitial() {
    if (AdsManager_Mediation* c = Client()) c->LoadRewardedAd(RewardedType::rewardedInterstitial);
}

void TestingMediation::ShowRewarded() {
    if (AdsManager_Mediation* c = Client()) c->ShowRewardedAd();
}

void TestingMediation::LoadAppOpen() {
    if (AdsManager_Mediation* c = Client()) c->LoadAppOpenAd();
}

void TestingMediation::ShowAppOpen() {
    if (AdsManager_Mediation* c = Client()) c->ShowAppOpenAd();
}

void TestingMediation::Reflect(ClassBuilder<TestingMediation>& c) {
    using T = TestingMediation;
    // The names are listed by hand, so a new button needs an entry here as well as its method.
    c.Field("adsManager", &T::adsManager)
        .Method("ShowSmallBanner", &T::ShowSmallBanner)
        .Method("ShowLargeBanner", &T::ShowLargeBanner)
        .Method("ShowAdaptiveBanner", &T::ShowAdaptiveBanner)
        .Method("ShowSmartBanner", &T::ShowSmartBanner)
        .Method("HideBanners", &T::HideBanners)
        .Method("LoadInterstitial", &T::LoadInterstitial)
        .Method("LoadInterstitialStatic", &T::LoadInterstitialStatic)
        .Method("ShowInterstitial", &T::ShowInterstitial)
        .Method("LoadRewardedVideo", &T::LoadRewardedVideo)
        .Method("LoadRewardedInterstitial", &T::LoadRewardedInterstitial)
        .Method("ShowRewarded", &T::ShowRewarded)
        .Method("LoadAppOpen", &T::LoadAppOpen)
        .Method("ShowAppOpen", &T::ShowAppOpen)
        .Method("OpenTestSuite", &T::OpenTestSuite);
}

}  // namespace sniper
