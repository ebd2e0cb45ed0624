// Rewards that go back to the menu's gun screens: the gun or bullet on screen when the
// video ends is the one unlocked, the upgrade video on a gun at the top, and the
// item-received panel's claim.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "arsenal/GunUpgrades.h"
#include "frontend/MenuFixture.h"

namespace sniper::test {
namespace {

class RewardScreensTest : public MenuFixture {
protected:
    void SetUp() override {
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
        OperatingSystem::Get()->SetSimulatedFreeMemoryMb(2048);
        AdNetworkSettings s;
        s.load = 0.5;
        s.play = 1;
        AdNetwork::Get()->SetSettings(s);
        Load(kAdObjectYaml);
        Advance(1.2f);
        PastTheTutorial();
        OpenMenu(true);
        ASSERT_TRUE(Tap("Canvas/MainMenuPanel/PlayButton"));
    }
    GunSelection& Guns() { return *GunSelection::Instance(); }
    /// A video ready before the screen asks, so that its request shows it (after the
    /// loading background's second).
    void VideoReady() {
        AdsManager_Mediation::Instance()->LoadRewardedAd(RewardedType::rewardedVideo);
        Advance(0.6f);
    }
};

TEST_F(RewardScreensTest, TheGunOrBulletOnScreenWhenTheVideoEndsIsTheOneUnlocked) {
    VideoReady();
    Guns().ChangeGun(3);
    Guns().WatchVideo();  // asked for gun 3 ...
    Guns().ChangeGun(12);  // ... but the screen moved on while the video started
    Advance(3);
    EXPECT_EQ(Prefs().GetInt("gun12"), 1);
    EXPECT_EQ(Prefs().GetInt("gun3"), 0);
    EXPECT_EQ(Prefs().GetInt(keys::gun), 12);
    EXPECT_EQ(GunSelection::currentGunIndex, 12);

    VideoReady();
    Guns().guns_catagory_fun(GunSelection::kBulletsCategory);
    Guns().bullet_click_fun(2);
    Guns().WatchVideo();
    Guns().bullet_click_fun(3);
    Advance(3);
    EXPECT_EQ(Prefs().GetInt("bullet3"), 1);
    EXPECT_EQ(Prefs().GetInt("bullet2"), 0);
    EXPECT_EQ(Prefs().GetInt(keys::bullet), 3);
}

TEST_F(RewardScreensTest, TheUpgradeVideoOnAGunAtTheTopWritesTheTopAgainAndGlows) {
    Prefs().SetInt("upgrade_value0", 6);
    GunUpgrades* upgrades = FindObjectOfType<GunUpgrades>(true);
    ASSERT_NE(upgrades, nullptr);
    upgrades->OpenUpgradeView();
    VideoReady();
    trace.Clear();
    _ads_manager::Instance()->show_rewarded_video(17);
    Advance(3);
    EXPECT_EQ(trace.Count("pref", {{"key", "upgrade_value0"}, {"value", "6"}}), 1u);
    EXPECT_EQ(trace.Count("ad", {{"action", "grant"}, {"code", "17"}}), 1u);
    EXPECT_GE(trace.Count("material"), 1u) << "the upgrade glow plays";
}

TEST_F(RewardScreensTest, ClaimingTheItemShowsTheStoredGunOrBulletAgainOnlyOnTheOpenGunScreen) {
    Prefs().SetInt(keys::gun, 15);
    Guns().ChangeGun(4);
    _ads_manager::Instance()->ClaimGunSelection();
    EXPECT_EQ(GunSelection::currentGunIndex, 15);

    Prefs().SetInt(keys::bullet, 0);
    Guns().guns_catagory_fun(GunSelection::kBulletsCategory);
    Guns().bullet_click_fun(2);
    _ads_manager::Instance()->ClaimGunSelection();
    EXPECT_EQ(GunSelection::currentBulletIndex, 0);

    Menu().gunSelectionPanel->SetActive(false);
    Guns().bullet_click_fun(2);
    _ads_manager::Instance()->ClaimGunSelection();
    EXPECT_EQ(GunSelection::currentBulletIndex, 2) << "the gun screen is closed: nothing to show";
}

}  // namespace
}  // namespace sniper::test
