// The rewarded-video flow of the ad facade on the simulated ad network: which code a
// finished video grants, how often, and what happens when its screen is gone.
#include <gtest/gtest.h>

#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/os/OperatingSystem.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

class AdsManagerTest : public test::GameFixture {
protected:
    AdsManagerTest() {
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
        AdNetworkSettings s;
        s.load = 0.5;
        s.play = 1;
        AdNetwork::Get()->SetSettings(s);
        OperatingSystem::Get()->SetSimulatedFreeMemoryMb(2048);
        Load("name: Ads\ncomponents: [ {_ads_manager: {}}, {AdsManager_Mediation: {}} ]\n");
        Advance(1.2f);  // the client initialises the network a second after it starts
        ads = _ads_manager::Instance();
    }
    void Viewer(AdViewerAction action) { AdNetwork::Get()->SetViewerAction(action); }
    /// Asks for `code`, waits for the video to load, asks again (the player's second
    /// press shows it, a second after the loading background) and lets it play out.
    void RequestAndPlay(int code) {
        ads->show_rewarded_video(code);
        Advance(1);
        ads->show_rewarded_video(code);
        Advance(3);
    }
    int Coins() { return Prefs().GetInt(keys::bc_coins); }

    _ads_manager* ads = nullptr;
};

TEST_F(AdsManagerTest, OnlyTheLastRequestBeforeTheEndIsGranted) {
    ads->show_rewarded_video(9);  // nothing loaded yet: starts a load, grants nothing
    Advance(1);
    EXPECT_EQ(Coins(), 0);
    ads->show_rewarded_video(9);  // shows
    Advance(1.5);
    ads->show_rewarded_video(1);  // while the video plays
    Advance(2);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(ads->rewardedCount, 1);
    EXPECT_EQ(trace.Count("ad", {{"action", "grant"}, {"code", "1"}}), 1u);
    EXPECT_EQ(trace.Count("ad", {{"action", "grant"}}), 1u);
}

TEST_F(AdsManagerTest, OnlyAWatchedVideoGrantsAndItGrantsOnce) {
    const struct {
        AdViewerAction viewer;
        int grants;
    } cases[] = {{AdViewerAction::Watch, 1}, {AdViewerAction::Close, 0}, {AdViewerAction::Fail, 0}};
    int expectedCoins = 0;
    int expectedCount = 0;
    for (const auto& c : cases) {
        Viewer(c.viewer);
        RequestAndPlay(1);
        expectedCoins += 1000 * c.grants;
        expectedCount += c.grants;
        EXPECT_EQ(Coins(), expectedCoins) << ToString(c.viewer);
        EXPECT_EQ(ads->rewardedCount, expectedCount) << ToString(c.viewer);
    }
    EXPECT_EQ(trace.Count("analytics", {{"name", "show_rewarded1"}}), 1u);
    EXPECT_EQ(trace.Count("analytics", {{"name", "show_rewarded2"}}), 0u);
}

TEST_F(AdsManagerTest, AShowWithoutANewRequestGrantsTheLastCodeAgain) {
    RequestAndPlay(7);
    ads->LoadRewardedVideo();
    Advance(1);
    ASSERT_TRUE(ads->IsRewardedLoaded());
    ads->ShowRewardedVideo();
    Advance(3);
    EXPECT_EQ(Prefs().GetInt(keys::kc_coins), 100);
    EXPECT_EQ(ads->rewardedCount, 2);
}

TEST_F(AdsManagerTest, WithoutANetworkNothingLoadsOrShows) {
    OperatingSystem::Get()->SetInternetReachability(NetworkReachability::NotReachable);
    RequestAndPlay(10);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(trace.Count("ad", {{"action", "request"}}), 2u);
    EXPECT_EQ(trace.Count("ad", {{"action", "load"}}), 0u);
}

TEST_F(AdsManagerTest, ARewardWhoseScreenIsGoneGrantsTheStoredPartAndCrashesNothing) {
    // Codes whose screens live in a mission or the menu: none is there after the scene
    // change, so the refreshes are skipped while the stored unlock still happens.
    for (int code : {2, 3, 4, 5, 6, 12, 15, 17, 99}) {
        ads->show_rewarded_video(code);
        Advance(1);
        ads->show_rewarded_video(code);
        Advance(0.2);
        LoadScene("QuitScene");
        Advance(3);
        ASSERT_EQ(_ads_manager::Instance(), ads) << "the facade survives scene loads";
    }
    EXPECT_EQ(Prefs().GetInt(keys::mode_zombie_lock), 1);
    EXPECT_EQ(Coins(), 3000);
    EXPECT_EQ(ads->rewardedCount, 9);
}

}  // namespace
}  // namespace sniper
