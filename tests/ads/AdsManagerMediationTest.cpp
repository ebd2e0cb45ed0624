// The ad client on the simulated network: banners and their positions, the memory rules,
// the identifier verdicts, the loading background and the time scale around full-screen
// ads and application pauses, and a second client taking over.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "platform/audio/AudioListener.h"

namespace sniper::test {
namespace {

using BT = BannerType;
using AP = AdPosition;

// Drives the ad client through load, show and close on a simulated network with fixed timings,
// then checks banner positions, stored settings, the time scale and the trace. Two facts about
// each banner kind run through the tests: whether it is on screen and whether it is still wanted,
// and they part whenever something covers it for a while. Full-screen ads have to finish loading
// before they are shown, so the tests advance the clock between the steps. The start-up tests at
// the end load the ad object themselves, because there the timing from its first moment is what
// counts.
class MediationTest : public AdFixture {
protected:
    /// Shows a banner and lets its view load.
    void Banner(BT kind, AP position) {
        client->ShowBanner(kind, position);
        Advance(0.6f);
    }
    /// An interstitial loaded and then shown with `afterAdTimeScale`, played to its end.
    void InterstitialPlayedOut(float afterAdTimeScale) {
        client->LoadInterstitial(InterstitialType::interstitial);
        Advance(0.6f);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks would still run.
        ASSERT_TRUE(client->IsInterstitialLoaded());
        client->ShowInterstitial(afterAdTimeScale);
        // Covers the background's time before the ad and the 1 s the ad plays, with some to spare.
        Advance(3);
    }
};

TEST_F(MediationTest, OneBannerKindAtATimeAndCenterMeansWhereItWasLast) {
    Banner(BT::SmallBannerType, AP::Top);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "top");
    Banner(BT::LargeBannerType, AP::BottomLeft);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "");
    EXPECT_FALSE(client->isSmallBannerShow) << "hidden by another kind: no longer wanted";
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "bottom_left");

    // Center is not taken literally: the small banner was last at the top and the large one at the
    // bottom left, so each returns there. The adaptive one, not shown before, falls back to the
    // bottom.
    Banner(BT::SmallBannerType, AP::Center);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "top");
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "");
    Banner(BT::LargeBannerType, AP::Center);
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "bottom_left");
    // The large banner's first position, before it was ever shown, is the top left.
    Banner(BT::AdaptiveBannerType, AP::Center);
    EXPECT_EQ(OnScreen(BT::AdaptiveBannerType), "bottom");
    // Five requests make three loads, because a kind that returns uses the view it already has.
    EXPECT_EQ(trace.Count("ad", {{"kind", "banner"}, {"action", "load"}}), 3u) << "one view per kind, reused";
}

TEST_F(MediationTest, ShortOfMemoryRewardedDoNothingAndInterstitialsTakeTheStaticUnit) {
    // At 120 MB an interstitial can still load, but from the lighter static unit, while a rewarded
    // request makes no load at all, whether it comes through the client or the facade.
    FreeMemory(120);
    client->LoadInterstitial(InterstitialType::interstitial);
    EXPECT_EQ(trace.Count("ad", {{"kind", "interstitial"}, {"action", "load"}, {"unit", "interstitialStatic"}}), 1u);
    client->LoadRewardedAd(RewardedType::rewardedVideo);
    ads->show_rewarded_video(1);
    EXPECT_EQ(trace.Count("ad", {{"kind", "rewarded"}, {"action", "load"}}), 0u);
    Advance(0.6f);
    ASSERT_TRUE(client->IsInterstitialLoaded());

    // The memory check is made again at show time, so an ad loaded at 120 MB is held back at 90.
    FreeMemory(90);  // below every threshold: the loaded interstitial does not show either
    client->ShowInterstitial(1);
    EXPECT_FALSE(BackgroundUp());
}

TEST_F(MediationTest, ShortOfMemoryABannerAlreadyMadeStillShowsButNoNewOneIsMade) {
    Banner(BT::SmallBannerType, AP::Top);
    client->HideBanners();
    FreeMemory(90);
    // The small view was made while memory was plentiful and is merely shown again. The large
    // banner would need a new view, so it stays away and the load count remains 1.
    Banner(BT::SmallBannerType, AP::Top);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "top");
    Banner(BT::LargeBannerType, AP::TopRight);
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "");
    EXPECT_EQ(trace.Count("ad", {{"kind", "banner"}, {"action", "load"}}), 1u);
}

TEST_F(MediationTest, ABannerThatFindsNothingIsDroppedAndTheNextRequestMakesANewOne) {
    client->smallBannerID = std::string(AdNetwork::kPublisherPrefix) + "game/small";
    // This is a copy: changing the fill has no effect until SetSettings hands it back, which is
    // why that call is repeated below.
    AdNetworkSettings s = AdNetwork::Get()->settings();
    s.fill = 0;
    AdNetwork::Get()->SetSettings(s);
    Banner(BT::SmallBannerType, AP::Top);
    EXPECT_EQ(trace.Count("ad", {{"kind", "banner"}, {"action", "nofill"}}), 1u);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "");
    s.fill = 1;
    AdNetwork::Get()->SetSettings(s);
    Banner(BT::SmallBannerType, AP::Top);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "top");
    // Had the empty view been kept, the second request would have reused it and the count would be
    // 1.
    EXPECT_EQ(trace.Count("ad", {{"kind", "banner"}, {"action", "load"}}), 2u);
}

TEST_F(MediationTest, AnIdentifierVerdictIsStoredAndAStoredZeroKeepsTheKindOff) {
    // Must be written before the first small banner request, since the stored 0 is what turns that
    // request away.
    Prefs().SetInt("Small Banner", 0);  // from a build whose small banner unit was wrong
    Banner(BT::SmallBannerType, AP::Top);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "") << "the unit is right now, the stored verdict still holds";
    EXPECT_EQ(Prefs().GetInt("Small Banner"), 0);

    // Another kind is used for each step because a verdict, once stored, sticks: a malformed
    // identifier stores 0 and logs once, a good one stores 1.
    client->largeBannerID = "not a unit";
    Banner(BT::LargeBannerType, AP::Top);
    EXPECT_EQ(Prefs().GetInt("Large Banner"), 0);
    EXPECT_EQ(trace.Count("log", {{"message", "Invalid ID Found Against 'Large Banner'"}}), 1u);
    Banner(BT::AdaptiveBannerType, AP::Bottom);
    EXPECT_EQ(Prefs().GetInt("Adaptive Banner"), 1);
    EXPECT_EQ(OnScreen(BT::AdaptiveBannerType), "bottom");
}

TEST_F(MediationTest, AFullScreenAdHidesTheBannerBehindTheBackgroundAndBringsItBackWhereItWas) {
    Banner(BT::SmallBannerType, AP::BottomRight);
    client->LoadInterstitial(InterstitialType::interstitial);
    Advance(0.6f);
    client->ShowInterstitial(1);
    EXPECT_TRUE(BackgroundUp());
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "");
    // The flag separates this from being replaced by another banner kind, which clears it. Because
    // it stays set, the banner can return to the bottom right after the ad.
    EXPECT_TRUE(client->isSmallBannerShow) << "still wanted";
    // The client was called directly here, so the facade's flag gets set without going through the
    // facade's own show method.
    EXPECT_TRUE(ads->isRecessionShown);
    Advance(3);
    EXPECT_FALSE(BackgroundUp());
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "bottom_right");
    EXPECT_FALSE(client->IsInterstitialLoaded()) << "a shown interstitial is spent";
}

TEST_F(MediationTest, TheTimeScaleAfterAnAdOrAPause) {
    const struct {
        const char* what;
        float scaleBefore;
        float afterAd;  // < 0: a pause of the application, no ad
        bool skipLevelRequest;
        float expected;
    } cases[] = {
        {"pause panel interstitial", 1, 0, false, 0},
        {"mission end interstitial", 0, 1, false, 1},
        {"app paused in play", 1, -1, false, 1},
        {"app paused in slow motion", 0.2f, -1, false, 0.2f},
        {"app paused during a skip-level request", 1, -1, true, 0},
    };
    // After an ad the scale is the value passed to the show call, whatever it was before: 1
    // becomes 0 for the pause panel, 0 becomes 1 at the mission's end. After a pause the earlier
    // scale returns, so 0.2 goes to 0 and back to 0.2, unless a skip-level request holds it at 0.
    for (const auto& c : cases) {
        // Set anew in each round together with the scale, so one case's outcome cannot leak into
        // the next.
        ads->dontDisableTimeScale = c.skipLevelRequest;
        Time::SetTimeScale(c.scaleBefore);
        if (c.afterAd >= 0) {
            InterstitialPlayedOut(c.afterAd);
        } else {
            engine.SetApplicationPaused(true);
            EXPECT_FLOAT_EQ(Time::timeScale(), 0) << c.what;
            Advance(0.5f);
            engine.SetApplicationPaused(false);
            // Leaves a moment after the resume, so the scale need not be back within the same
            // call.
            Advance(0.2f);
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), c.expected) << c.what;
    }
}

TEST_F(MediationTest, SoundStopsInTheBackgroundAndComesBackOnlyIfTheGameHadItOn) {
    // The earlier pause state has to be remembered: simply switching sound on at resume would pass
    // the first round and fail the second.
    for (bool pausedByTheGame : {false, true}) {
        AudioListener::SetPause(pausedByTheGame);
        engine.SetApplicationPaused(true);
        EXPECT_TRUE(AudioListener::pause());
        engine.SetApplicationPaused(false);
        EXPECT_EQ(AudioListener::pause(), pausedByTheGame);
    }
}

TEST_F(MediationTest, FocusHidesTheBannersAndBringsBackTheFirstWanted) {
    Banner(BT::LargeBannerType, AP::TopRight);
    engine.SetApplicationFocus(false);
    // Losing focus hides the banner but keeps it wanted. Its view is already loaded, so it is back
    // within the focus call and no waiting is needed.
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "");
    EXPECT_TRUE(client->isLargeBannerShow);
    engine.SetApplicationFocus(true);
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "top_right");
}

TEST_F(MediationTest, ARewardedVideoGrantsThroughTheFacadeAndAFailedShowRestoresTheGame) {
    client->LoadRewardedAd(RewardedType::rewardedVideo);
    Advance(0.6f);
    // The video has already loaded, so this one request shows it, and code 9 pays 50000 coins.
    ads->show_rewarded_video(9);
    Advance(3);
    EXPECT_EQ(Prefs().GetInt("bc_coins"), 50000);

    // Put up before the failing ad so that there is a banner to restore.
    Banner(BT::SmallBannerType, AP::Top);
    AdNetwork::Get()->SetViewerAction(AdViewerAction::Fail);
    client->LoadRewardedAd(RewardedType::rewardedInterstitial);
    Advance(0.6f);
    // Proves that the ad did load, so what fails below is the show. The coins then stay at 50000:
    // code 1 pays nothing.
    EXPECT_EQ(trace.Count("ad", {{"kind", "rewarded_interstitial"}, {"action", "loaded"}}), 1u);
    ads->show_rewarded_video(1);
    Advance(2);
    EXPECT_FALSE(BackgroundUp());
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "top");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Prefs().GetInt("bc_coins"), 50000);
}

TEST_F(MediationTest, AnAppOpenAdShowsOnceWhenAskedOrOnComingBackToTheGame) {
    client->LoadAppOpenAd();
    Advance(0.6f);
    ASSERT_TRUE(client->IsAppOpenAdLoaded());
    client->ShowAppOpenAd();
    Advance(2);
    EXPECT_EQ(trace.Count("ad", {{"kind", "app_open"}, {"action", "close"}}), 1u);
    EXPECT_FALSE(client->IsAppOpenAdLoaded());
    EXPECT_FALSE(BackgroundUp());

    client->LoadAppOpenAd();
    Advance(0.6f);
    engine.SetApplicationPaused(true);  // the player switches to another app and back
    // No show call is made this time: returning from the pause is enough to show the loaded ad,
    // which brings the closes to 2.
    engine.SetApplicationPaused(false);
    Advance(2);
    EXPECT_EQ(trace.Count("ad", {{"kind", "app_open"}, {"action", "close"}}), 2u);
}

TEST_F(MediationTest, ASecondClientReplacesTheFirstAndItsAdsAreLost) {
    client->LoadInterstitial(InterstitialType::interstitial);
    Advance(0.6f);
    ASSERT_TRUE(client->IsInterstitialLoaded());
    // The newcomer wins, so code that keeps a client pointer across this must fetch Instance
    // again. Here the old pointer is only compared.
    Load("name: NewClient\ncomponents: [ {AdsManager_Mediation: {}} ]\n");
    Frames(1);
    AdsManager_Mediation* now = AdsManager_Mediation::Instance();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, client);
    EXPECT_EQ(now->gameObject()->name(), "NewClient");
    EXPECT_FALSE(now->IsInterstitialLoaded());
    EXPECT_NE(_ads_manager::Instance(), nullptr) << "the facade beside the old client stays";
}

TEST_F(MediationTest, WithoutANetworkNothingStarts) {
    // The network goes away after the client has initialised, so each request has to check
    // reachability for itself.
    OperatingSystem::Get()->SetInternetReachability(NetworkReachability::NotReachable);
    Banner(BT::SmallBannerType, AP::Top);
    client->LoadInterstitial(InterstitialType::interstitial);
    ads->ShowInterstitial(1);
    // Counts ad events of every kind, so it also relies on the fixture's start-up logging none. A
    // rewarded request would spoil it, as the facade logs those even without a network.
    EXPECT_EQ(trace.Count("ad"), 0u);
    EXPECT_EQ(trace.Count("analytics", {{"name", "show_interstitial0"}}), 0u);
}

}  // namespace
}  // namespace sniper::test

namespace sniper::test {
namespace {

// Built on the plain fixture because AdFixture loads the ad object and lets 1.2 s pass in its
// constructor, too late to prepare the stored start marker or to time the start.
class StartUpAdsTest : public GameFixture {
protected:
    void Start() {
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
        OperatingSystem::Get()->SetSimulatedFreeMemoryMb(2048);
        AdNetworkSettings s;
        s.load = 0.5;
        s.play = 1;
        AdNetwork::Get()->SetSettings(s);
        // No time passes here, so the seconds in the tests count from this load.
        Load(kAdObjectYaml);
    }
    std::size_t Loads(const char* kind, const char* unit) {
        return trace.Count("ad", {{"kind", kind}, {"action", "load"}, {"unit", unit}});
    }
};

TEST_F(StartUpAdsTest, ASecondStartShowsTheReturnToAppInterstitialThenPreloadsBothKinds) {
    // Has to be stored before the ad object loads, as it decides which way the start goes.
    engine.store().SetInt("isResession", 1);
    Start();
    Advance(2);
    EXPECT_EQ(Loads("interstitial", "interstitialResession"), 1u);
    Advance(4);
    EXPECT_EQ(trace.Count("ad", {{"kind", "interstitial"}, {"action", "show"}}), 0u) << "not before 6.5 s";
    // Moves from 6 s to 8 s, across the 6.5 s mark.
    Advance(2);
    EXPECT_EQ(trace.Count("ad", {{"kind", "interstitial"}, {"action", "show"}}), 1u);
    Advance(4);
    // Shown from 6.5 s, with about a second of background and a second of play, the ad ends near
    // 8.5 s, so the preload at 8 s finds the client occupied and skips the interstitial. The
    // rewarded video is a separate kind and loads regardless.
    EXPECT_EQ(Loads("interstitial", "interstitial"), 0u) << "still on screen at 8 s: the client holds one already";
    EXPECT_EQ(Loads("rewarded", "rewardedVideo"), 1u);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(StartUpAdsTest, TheFirstStartOnlyMarksTheNextOneAndPreloads) {
    Start();
    // Well past both 6.5 s and 8 s, so the missing show is not a matter of checking too early.
    Advance(12);
    EXPECT_EQ(Loads("interstitial", "interstitialResession"), 0u);
    EXPECT_EQ(engine.store().GetInt("isResession"), 1);
    EXPECT_EQ(trace.Count("ad", {{"kind", "interstitial"}, {"action", "show"}}), 0u);
    // With no return ad in the way, the ordinary interstitial is preloaded here, unlike on a
    // second start.
    EXPECT_EQ(Loads("interstitial", "interstitial"), 1u);
    EXPECT_EQ(Loads("rewarded", "rewardedVideo"), 1u);
}

}  // namespace
}  // namespace sniper::test
