#pragma once
// The game's ad client over the ad network: it initialises the network, keeps at most one
// ad of each kind, shows banners (four sizes) where the screens ask, loads and shows
// interstitials, rewarded videos, rewarded interstitials and app-open ads, and tells the ad
// facade when a reward has been earned.
//
// Ad work is skipped when the device is short of memory (the available-memory figure of
// the operating system, against the thresholds below). A full-screen ad is announced by the
// loading background (the child "loadingAdBG"), which hides the banners while it is up; the
// banner wanted before comes back once the ad has gone. The app going to the background
// freezes time and sound, coming back restores them. Delays are in real time.
//
// Ad unit identifiers come from the network's configuration (never from content) and are
// never logged; the identifier check stores its verdict per kind under the kind's name
// ("Small Banner", "interstitialStatic", ...), so a stored 0 keeps that kind off until the
// setting is cleared.
//
// One client serves the run: a scene that brings its own replaces the one before (whose
// loaded ads are lost).

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdKinds.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AdsManager_Mediation : public Component {
public:
    static inline Ref<AdsManager_Mediation> _instance;
    /// The last available-memory figure read, kB.
    static inline std::int64_t memoryAvailable = 0;

    // Unit identifiers, from configuration (see Awake).
    std::string smallBannerID, largeBannerID, adaptiveBannerID, smartBannerID;
    std::string interstitialID, interstitialStaticID, interstitialResessionID;
    std::string rewardedID, rewardedInterstitialID, appOpenID;

    bool isTestMode = false;  ///< use the network's published test units
    bool isSmallBannerIdAvailable = false, isLargeBannerIdAvailable = false, isAdaptiveBannerIdAvailable = false,
         isSmartBannerIdAvailable = false, isInterstitialIdAvailable = false, isInterstitialStaticIdAvailable = false,
         isInterstitialResessionIdAvailable = false, isRewardedIdAvailable = false,
         isRewardedInterstitialIdAvailable = false, isAppOpenIdAvailable = false;
    bool isDebugLog = false;
    bool isBannerBGEnable = false;  ///< draw the black plate behind banners

    // Free memory thresholds, MB: at or below each, that kind of ad work is skipped.
    int NoInitilizationBelow = 100;
    int NoBannerBelow = 100;
    int NoAnyInterstitialBelow = 100;
    int NoInterstitialStaticAbove = 150;  ///< at or below: the static interstitial
    int NoAnyRewardedBelow = 250;
    int NoRewardedInterstitialAbove = 150;  ///< at or below: the rewarded interstitial
    int NoAppOpenBelow = 150;
    int memoryThreshHold = 500;  ///< the threshold meant by -1

    InitilizeStatus initilizeStatus = InitilizeStatus::None;

    // Per banner kind: whether it should be on screen, and where it was last asked for.
    bool isSmallBannerShow = false, isLargeBannerShow = false, isAdaptiveBannerShow = false, isSmartBannerShow = false;
    AdPosition smallBannerPosition = AdPosition::Top, largeBannerPosition = AdPosition::TopLeft,
               adaptiveBannerPosition = AdPosition::Bottom, smartBannerPosition = AdPosition::Top;

    float lastTimeScale = 1.0f;  ///< time scale to restore after an ad or a pause
    Ref<GameObject> LoadingAdsBGRef;

    /// The published client, or the one found in the loaded scenes (then kept across loads).
    static AdsManager_Mediation* Instance();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// True once the network is initialised; otherwise starts initialising (network and
    /// memory permitting) and answers false.
    bool CheckInitialization(bool fromStart = false);
    /// Whether free memory is at or below `threshold` MB (-1: memoryThreshHold).
    bool IsLowMemory(int threshold = -1);
    /// Whether `id` may be used for `kindName`; the first verdict is stored under that name.
    bool IsValidID(const std::string& id, const std::string& kindName);
    bool IsInternetAvailable() const;

    // Banners.
    void ShowBanner(BannerType kind, AdPosition position);
    void HideBanners(bool fromFocus = false);
    void HideSmallBanner(bool fromFocus = false) { HideBanner(BannerType::SmallBannerType, fromFocus); }
    void HideLargeBanner(bool fromFocus = false) { HideBanner(BannerType::LargeBannerType, fromFocus); }
    void HideAdaptiveBanner(bool fromFocus = false) { HideBanner(BannerType::AdaptiveBannerType, fromFocus); }
    void HideSmartBanner(bool fromFocus = false) { HideBanner(BannerType::SmartBannerType, fromFocus); }
    void HideBanner(BannerType kind, bool fromFocus);
    bool& BannerWanted(BannerType kind);
    AdPosition& BannerLastPosition(BannerType kind);
    /// Whether the banner view of `kind` exists and is on screen.
    bool IsBannerOnScreen(BannerType kind) const;

    // Interstitials.
    void LoadInterstitial(InterstitialType kind);
    bool IsInterstitialLoaded() const;
    void ShowInterstitial(float afterAdTimeScale);

    // Rewarded ads.
    void LoadRewardedAd(RewardedType kind);
    bool IsRewardedLoaded() const;
    /// Shows the loaded rewarded ad; `code` tags it in the trace (the facade's pending code).
    void ShowRewardedAd();

    // App-open ad: once one is asked for, coming back to the game from another app shows it
    // (when it has loaded).
    void LoadAppOpenAd();
    bool IsAppOpenAdLoaded() const;
    void ShowAppOpenAd();

    /// A reward was earned: the facade grants its pending code.
    void GetReward();
    void GetRewardCustomCode();

    // The loading background over a full-screen ad.
    void ShowLoadingAdBG();
    void HideLoadingAdBG();
    bool IsLoadingAdBGShowing();
    /// Shows the banner that the loading background hid, where it was, and forgets it.
    void AfterLoadingBGBannerToShow();

    /// Runs `action` after `seconds` of real time; a failure of the action is dropped.
    void ActionsPerformWithDelay(float seconds, std::function<void()> action);

    static void Reflect(ClassBuilder<AdsManager_Mediation>& c);

private:
    Routine FirstRun();
    Routine Delayed(float seconds, std::function<void()> action);
    void InitializeAds(bool fromStart);
    void UseTestIdentifiers();
    void ReadIdentifiers();
    bool MayShowBanner(BannerType kind) const;
    void CreateBannerView(BannerType kind, AdPosition position);
    void ShowPlate(BannerType kind, AdPosition position);
    void HidePlate();
    void ForgetInterstitial();
    void ForgetRewarded();
    void ForgetRewardedInterstitial();
    void ForgetAppOpen();
    void RecoverFromFailedShow();
    void LoadRewardedInterstitialAd();
    void LoadRewardedVideoAd();
    int FacadeCode() const;
    GameObject* LoadingBG();

    using AdId = std::uint64_t;
    std::array<AdId, kBannerTypeCount> bannerViews_{};
    AdId interstitial_ = 0;
    AdId rewardedAd_ = 0;
    AdId rewardedInterstitialAd_ = 0;
    AdId appOpenAd_ = 0;
    std::function<void()> afterLoadingBannerShowAction;
    bool replaced_ = false;  // a newer client took over; this one is on its way out
    bool wentToBackground_ = false;
    bool audioWasPaused_ = false;
    bool showAppOpenOnReturn_ = false;  // an app-open ad was asked for: show it on coming back  // the game's own sound pause, kept over a trip to the background
};

}  // namespace sniper
