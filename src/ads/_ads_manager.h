#pragma once
// The ad facade: the one object through which the game asks for advertising. It is the
// first object of the game that survives scene loads, so it is also where the device tier
// is worked out (when it wakes, from the total memory) and where the rendering quality
// is set for that tier (when it first runs). The ad work itself is the ad client's
// (`AdsManager_Mediation`, on the same object); the facade decides what is asked for and
// grants the rewards.
//
// At start-up (with a network) it shows the return-to-app interstitial if one has loaded
// by then, and pre-loads an interstitial and a rewarded video.
//
// The shared flags below are read and written by the screens that ask for ads; their
// meaning is given beside each.

#include <cstdint>

#include "core/DeviceCalliber.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class _ads_manager : public Component {
public:
    /// The device tier for the whole run; low until the facade has woken.
    static inline DeviceCalliber deviceCalliber = DeviceCalliber::lowDevice;
    /// The well-known instance, published when it wakes.
    static inline Ref<_ads_manager> _instance;

    bool isInternetAvailable = false;            ///< result of the last connectivity check
    int rewardCounter = 0;                       ///< the pending reward code
    int rewardedCount = 0;                       ///< rewarded videos granted in this run
    int interstitialCount = 0;                   ///< part of the interstitial event's name
    bool isRecessionShown = false;               ///< an interstitial was shown by the ad client
    bool dontDisableTimeScale = false;           ///< pausing the app must not freeze time now
    int failOnlyOnce = 0;                        ///< fail-trigger counter shared by the fail cubes
    bool isCompleteInterstitialAdCanShow = true; ///< the mission-complete interstitial is still to come
    bool isCompleteInterstitialAdShown = false;  ///< an interstitial was shown after that request
    float lastTimeScale = 1.0f;                  ///< time scale to restore after an ad
    bool isInterstialUTMShowing = false;         ///< a cross-promotion interstitial stands in for an ad
    Ref<GameObject> no_ads_available;            ///< notice that no video is available

    /// How long the no-video notice stays up, s.
    static constexpr float kNoAdsNoticeSeconds = 2.5f;

    /// The published instance, or the one found in the loaded scenes; nullptr when none.
    static _ads_manager* Instance();

    /// Publishes the facade, keeps it across scene loads and works out the device tier.
    /// A second facade (a scene that carries its own) removes itself and does nothing.
    void Awake() override;
    /// Sets the rendering quality level of the tier and starts the start-up ads.
    void Start() override;
    void OnDestroy() override;

    /// Whether the network is reachable (by carrier data or local area); also stored in
    /// `isInternetAvailable`.
    bool IsInternetConnection();
    /// Asks for a rewarded video that grants `code` when watched to the end. The request
    /// is reported to the trace (ad kind "rewarded", action "request", the code); without a
    /// network nothing more happens. Otherwise the code becomes the pending one (a later
    /// request replaces it) and a loaded video shows now; without one a video starts
    /// loading and nothing shows: the player asks again once it is there.
    void show_rewarded_video(int code);
    /// Shows the loaded video, or the no-video notice for a moment. A video shown this
    /// way grants the code of the last request again.
    void ShowRewardedVideo();
    /// Whether the ad client has a rewarded ad loaded and ready to show.
    bool IsRewardedLoaded() const;
    /// Asks the ad client to load a rewarded video unless it holds one already.
    void LoadRewardedVideo();
    /// Asks for the rewarded video of the pending code again (the loading screen's retry).
    void ShowRewardedVideoWithRequest();
    /// Shows an interstitial (or the cross-promotion one when no interstitial is loaded);
    /// `afterAdTimeScale` is the time scale once it is gone. Counted for the analytics
    /// ("show_interstitial" + the count) whether or not one could be shown. Nothing at all
    /// without a network.
    void ShowInterstitial(float afterAdTimeScale);
    /// The item-received panel's close: shows the stored gun (or, on the bullets tab, the
    /// stored bullet) again in the menu's gun selection.
    void ClaimGunSelection();
    /// Grants the pending code (the video was watched to the end), counts the grant and
    /// sends "show_rewarded" + the count. The code stays pending.
    void GetReward();
    /// Hides the no-video notice.
    void DisableLoadingPanel();

    static void Reflect(ClassBuilder<_ads_manager>& c) {
        c.Field("isInternetAvailable", &_ads_manager::isInternetAvailable)
            .Field("rewardCounter", &_ads_manager::rewardCounter)
            .Field("rewardedCount", &_ads_manager::rewardedCount)
            .Field("interstitialCount", &_ads_manager::interstitialCount)
            .Field("isRecessionShown", &_ads_manager::isRecessionShown)
            .Field("dontDisableTimeScale", &_ads_manager::dontDisableTimeScale)
            .Field("failOnlyOnce", &_ads_manager::failOnlyOnce)
            .Field("isCompleteInterstitialAdCanShow", &_ads_manager::isCompleteInterstitialAdCanShow)
            .Field("isCompleteInterstitialAdShown", &_ads_manager::isCompleteInterstitialAdShown)
            .Field("lastTimeScale", &_ads_manager::lastTimeScale)
            .Field("isInterstialUTMShowing", &_ads_manager::isInterstialUTMShowing)
            .Field("no_ads_available", &_ads_manager::no_ads_available)
            .Method("show_rewarded_video", &_ads_manager::show_rewarded_video)
            .Method("ShowRewardedVideo", &_ads_manager::ShowRewardedVideo)
            .Method("GetReward", &_ads_manager::GetReward)
            .Method("DisableLoadingPanel", &_ads_manager::DisableLoadingPanel)
            .Method("ShowRewardedVideoWithRequest", &_ads_manager::ShowRewardedVideoWithRequest)
            .Method("ShowInterstitial", &_ads_manager::ShowInterstitial)
            .Method("ClaimGunSelection", &_ads_manager::ClaimGunSelection);
    }

private:
    Routine StartUpAds();
    bool ShowPromotionInterstitial();

    bool duplicate_ = false;  // a second facade on its way out
};

}  // namespace sniper
