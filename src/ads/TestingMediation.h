#pragma once
// The ad client's test panel: one button per ad operation, each forwarded to the client on
// the same object. The hide buttons all hide every banner.

#include "ads/AdsManager_Mediation.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class TestingMediation : public Component {
public:
    Ref<AdsManager_Mediation> adsManager;

    void Awake() override;

    void ShowSmallBanner() { Show(BannerType::SmallBannerType, AdPosition::Top); }
    void ShowLargeBanner() { Show(BannerType::LargeBannerType, AdPosition::TopLeft); }
    void ShowAdaptiveBanner() { Show(BannerType::AdaptiveBannerType, AdPosition::Bottom); }
    void ShowSmartBanner() { Show(BannerType::SmartBannerType, AdPosition::Top); }
    void HideBanners();
    void LoadInterstitial();
    void LoadInterstitialStatic();
    void ShowInterstitial();
    void LoadRewardedVideo();
    void LoadRewardedInterstitial();
    void ShowRewarded();
    void LoadAppOpen();
    void ShowAppOpen();
    /// The network's own test suite is not part of this build: nothing happens.
    void OpenTestSuite() {}

    static void Reflect(ClassBuilder<TestingMediation>& c);

private:
    void Show(BannerType kind, AdPosition position);
    AdsManager_Mediation* Client();
};

}  // namespace sniper
