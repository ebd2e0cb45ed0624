/*
 * Plays through the gun selection screen: OpenGuns walks there from the main menu, then taps and
 * direct calls on GunSelection view, buy and equip guns and bullets. The outcome is read from the
 * stored preferences, from what the screen shows and from the ad requests in the trace. Coins and
 * owned guns are stored before the menu opens, so the screen starts from them. A separate
 * parameterised test checks FocusPosition as a plain function, without opening a menu.
 */
#include <gtest/gtest.h>

#include "arsenal/GlobalManager.h"
#include "frontend/MenuFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace sniper::test {
namespace {

constexpr const char* kView = "Canvas/GunSelection/SelectionView";

class GunSelectionTest : public MenuFixture {
protected:
    void SetUp() override { PastTheTutorial(); }
    GunSelection& Guns() { return *GunSelection::Instance(); }
    /// The main menu's play leads here, on the category of the stored gun.
    void OpenGuns() {
        // ASSERT needs a function that returns void, and a failure here leaves only this helper,
        // not the test that called it.
        OpenMenu(true);
        ASSERT_TRUE(Tap("Canvas/MainMenuPanel/PlayButton"));
        ASSERT_TRUE(Shown("Canvas/GunSelection"));
    }
    bool ViewShown(const char* child) { return Shown(std::string(kView) + "/" + child); }
};

TEST_F(GunSelectionTest, TheMenuCarriesTheGunNamesAndPicturesIntoTheRun) {
    OpenGuns();
    GlobalManager* carrier = GlobalManager::Instance();
    EXPECT_EQ(carrier->gunNames.size(), 28u);
    EXPECT_EQ(carrier->GunSprite(3).name(), "gun_3");
    EXPECT_EQ(carrier->BulletSprite(2).name(), "bullet_2");
    EXPECT_EQ(Guns().Guns.size(), 28u);
    EXPECT_EQ(Guns().bullets.size(), 5u);
    // The position in Guns is also the number that ChangeGun takes and that the "gun" keys end in,
    // so the order of the list must follow the index.
    for (int g = 0; g < 28; ++g) EXPECT_EQ(Guns().Guns[g]->GetComponent<GunData>()->gunIndex(), g);
}

TEST_F(GunSelectionTest, ACarrierMadeBeforeTheMenuTakesTheMenusNamesAndPictures) {
    GlobalManager* early = GlobalManager::Instance();  // a mission played before the menu
    ASSERT_TRUE(early->gunSprites.empty());
    OpenMenu(true);
    // The menu must fill the existing carrier and not replace it, so that pointers taken earlier
    // stay good.
    EXPECT_EQ(GlobalManager::Instance(), early);
    EXPECT_EQ(early->GunSprite(0).name(), "gun_0");
}

TEST_F(GunSelectionTest, ViewingAnOwnedGunChoosesItAtOnce) {
    OpenGuns();
    ASSERT_TRUE(Tap("Canvas/GunSelection/SelectionView/Categories/Assault"));
    // One tap writes three keys: the chosen gun, the gun remembered for the Assault category, and
    // the category number. Gun 15 can be chosen without a purchase because it is owned from the
    // start.
    EXPECT_EQ(Prefs().GetInt(keys::gun), 15);
    EXPECT_EQ(Prefs().GetInt(keys::Assault), 15);
    EXPECT_EQ(Prefs().GetInt(keys::category_val), 1);
    EXPECT_TRUE(ViewShown("Owned"));
    EXPECT_TRUE(ViewShown("EquipButton"));
    EXPECT_FALSE(ViewShown("BuyButtons"));
    EXPECT_TRUE(ViewShown("GunView/Gun_15"));
    EXPECT_EQ(TextOf(std::string(kView) + "/Info/Name"), "Striker");
}

TEST_F(GunSelectionTest, AGunBoughtWithExactlyItsPriceLeavesNoCoins) {
    // The price of gun 1 to the coin: 1500 - 1500 leaves 0. A comparison that asked for more than
    // the price would refuse this purchase, and the next test takes the other side with 1499.
    Prefs().SetInt(keys::bc_coins, 1500);
    OpenGuns();
    ASSERT_TRUE(Tap(std::string(kView) + "/Lists/SniperList/Viewport/Content/Gun_1"));
    EXPECT_TRUE(ViewShown("Locked"));
    EXPECT_TRUE(ViewShown("BuyButtons/CoinsButton"));
    EXPECT_EQ(TextOf(std::string(kView) + "/BuyButtons/CoinsButton/Price"), "1500");
    EXPECT_EQ(Prefs().GetInt(keys::gun), 0) << "a locked gun is not chosen";

    ASSERT_TRUE(Tap(std::string(kView) + "/BuyButtons/CoinsButton"));
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 0);
    EXPECT_EQ(Prefs().GetInt("gun1"), 1);
    EXPECT_EQ(Prefs().GetInt(keys::gun), 1);
    EXPECT_EQ(TextOf("Canvas/TopBar/Coins/Amount"), "0");
    EXPECT_TRUE(Shown("Canvas/GunSelection/ItemReceived"));
    EXPECT_EQ(TextOf("Canvas/GunSelection/ItemReceived/Name"), "Scout");
    EXPECT_EQ(Find("Canvas/GunSelection/ItemReceived/Picture")->GetComponent<Image>()->sprite.name(), "gun_1");

    ASSERT_TRUE(Tap("Canvas/GunSelection/ItemReceived/CloseButton"));
    EXPECT_TRUE(ViewShown("Owned"));
    EXPECT_TRUE(ViewShown("EquipButton"));
}

TEST_F(GunSelectionTest, OneCoinShortOffersTheGunForAVideoInstead) {
    Prefs().SetInt(keys::bc_coins, 1499);
    OpenGuns();
    Guns().ChangeGun(1);
    // Drops the ad entries made while the menu opened, so the count below covers this offer alone.
    trace.Clear();
    Guns().BuyArms(GunSelection::kCoinsMoney);
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 1499);
    EXPECT_EQ(Prefs().GetInt("gun1"), 0);
    EXPECT_TRUE(Shown("Canvas/GunSelection/WatchAdPopUp"));
    EXPECT_EQ(TextOf("Canvas/GunSelection/WatchAdPopUp/Body"),
              "Not Enough Money!!!\n Watch AD to Get this gun \"Scout\"");
    EXPECT_EQ(TextOf("Canvas/GunSelection/WatchAdPopUp/WatchButton/Label"), "WATCH AD TO GET Scout");
    ASSERT_TRUE(Tap("Canvas/GunSelection/WatchAdPopUp/WatchButton"));
    EXPECT_EQ(Requests("rewarded", GunSelection::kGunUnlockReward), 1u);
    EXPECT_FALSE(Shown("Canvas/GunSelection/WatchAdPopUp"));
}

TEST_F(GunSelectionTest, GunsOutsideTheCoinRangesAreUnlockedOnlyByVideo) {
    OpenGuns();
    // The samples sit on the edges of the ranges: 4 is sold and 5 is not, 15 is not and 16 is, 18
    // is and 19 is not.
    for (int g : {0, 4, 16, 18}) EXPECT_TRUE(GunSelection::SoldForCoins(g)) << g;
    for (int g : {5, 10, 15, 19, 27}) EXPECT_FALSE(GunSelection::SoldForCoins(g)) << g;
    Guns().ChangeGun(10);
    EXPECT_FALSE(ViewShown("BuyButtons/CoinsButton"));
    EXPECT_TRUE(ViewShown("BuyButtons/VideoButton"));
    trace.Clear();
    ASSERT_TRUE(Tap(std::string(kView) + "/BuyButtons/VideoButton"));
    EXPECT_EQ(Requests("rewarded", 11), 1u);
}

TEST_F(GunSelectionTest, AFullyUpgradedGunOffersNoUpgrade) {
    // Only ownership is stored. The level 6 is written when the gun is first viewed, and at that
    // level there is nothing left to buy.
    Prefs().SetInt("gun11", 1);  // a top-tier gun starts at the top level
    OpenGuns();
    Guns().ChangeGun(11);
    EXPECT_EQ(Prefs().GetInt("upgrade_value11"), 6);
    EXPECT_FALSE(ViewShown("UpgradeButton"));
    Guns().ChangeGun(0);
    EXPECT_TRUE(ViewShown("UpgradeButton"));
}

TEST_F(GunSelectionTest, TheStatisticsShowTheGunAtItsLevelAgainstItsTopLevel) {
    OpenGuns();
    Guns().ChangeGun(0);  // level 0: damage 55 of 135 at the top
    EXPECT_EQ(TextOf(std::string(kView) + "/Info/Stats/Damage/Value"), "55");
    // The bar is the current damage divided by the same gun's damage at level 6, 55 / 135 or about
    // 0.41, while the text gives the plain figure.
    EXPECT_NEAR(Find(std::string(kView) + "/Info/Stats/Damage/Bar")->GetComponent<Image>()->fillAmount(), 55.0f / 135,
                1e-4);
}

TEST_F(GunSelectionTest, EquippingCarriesTheGunAndMovesOnToTheModes) {
    Prefs().SetInt("gun2", 1);
    OpenGuns();
    Guns().ChangeGun(2);
    ASSERT_TRUE(Tap(std::string(kView) + "/EquipButton"));
    EXPECT_EQ(GlobalManager::Instance()->mainGunProperties->gunIndex, 2);
    EXPECT_TRUE(Shown("Canvas/ModeSelection"));
    EXPECT_FALSE(Shown("Canvas/GunSelection"));
}

TEST_F(GunSelectionTest, TheBulletsTabSellsBulletsForCoins) {
    Prefs().SetInt(keys::bc_coins, 100000);
    OpenGuns();
    ASSERT_TRUE(Tap(std::string(kView) + "/Categories/Bullets"));
    EXPECT_FALSE(ViewShown("Info/Stats"));
    EXPECT_EQ(TextOf(std::string(kView) + "/BuyButtons/VideoButton/Label"), "Watch Ad To\nGet This Bullet");
    ASSERT_TRUE(Tap(std::string(kView) + "/Lists/BulletList/Viewport/Content/Bullet_2"));
    EXPECT_TRUE(ViewShown("Locked"));
    // The price is read from the button, so the test holds if the catalogue's price changes, as
    // long as 100000 coins cover it.
    const int price = std::stoi(TextOf(std::string(kView) + "/BuyButtons/CoinsButton/Price"));
    ASSERT_TRUE(Tap(std::string(kView) + "/BuyButtons/CoinsButton"));
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 100000 - price);
    EXPECT_EQ(Prefs().GetInt("bullet2"), 1);
    EXPECT_EQ(Prefs().GetInt(keys::bullet), 2);
    EXPECT_EQ(Find("Canvas/GunSelection/ItemReceived/Picture")->GetComponent<Image>()->sprite.name(), "bullet_2");
}

// One call of FocusPosition and its result. position counts only when scrolls is true.
struct FocusCase {
    int category, gun;
    bool scrolls;
    float position;
};

class GunListFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(GunListFocusTest, TheSniperAndAssaultListsScrollToTheCurrentGun) {
    // 42 cannot pass for a real scroll position, so a call that returns true without writing a
    // position fails.
    float position = 42.0f;
    EXPECT_EQ(GunSelection::FocusPosition(GetParam().category, GetParam().gun, position), GetParam().scrolls);
    if (GetParam().scrolls) {
        EXPECT_NEAR(position, GetParam().position, 1e-5);
    }
}

// In category 0 guns up to 3 give 1, guns 4 to 11 give 1 - gun / 15 (0.73 down to 0.27), and 12
// gives 0. Category 1 divides the gun number itself, not its place in the list, so gun 20 gives
// about -0.33 and 24 gives -0.6, before 25 gives 0. Categories 2 and 3 do not scroll.
INSTANTIATE_TEST_SUITE_P(Positions, GunListFocusTest,
                         ::testing::Values(FocusCase{0, 3, true, 1.0f}, FocusCase{0, 4, true, 1.0f - 4 / 15.0f},
                                           FocusCase{0, 11, true, 1.0f - 11 / 15.0f}, FocusCase{0, 12, true, 0.0f},
                                           FocusCase{1, 17, true, 1.0f}, FocusCase{1, 20, true, 1.0f - 20 / 15.0f},
                                           FocusCase{1, 24, true, 1.0f - 24 / 15.0f}, FocusCase{1, 25, true, 0.0f},
                                           FocusCase{2, 27, false, 0.0f}, FocusCase{3, 1, false, 0.0f}));

TEST_F(GunSelectionTest, OpeningTheAssaultTabOnGunTwentyScrollsPastTheListsEnd) {
    // Gun 20 has to be owned, chosen and remembered for its category, so that the screen opens on
    // the Assault list with that gun.
    Prefs().SetInt("gun20", 1);
    Prefs().SetInt(keys::gun, 20);
    Prefs().SetInt(keys::Assault, 20);
    OpenGuns();
    EXPECT_TRUE(Shown(std::string(kView) + "/Lists/AssaultList"));
    EXPECT_NEAR(Guns().assult_slider->verticalNormalizedPosition(), 1.0f - 20 / 15.0f, 1e-5);
    // The slider keeps the value of about -0.33 as it is; it is not clamped to the range 0 to 1.
    EXPECT_LT(Guns().assult_slider->verticalNormalizedPosition(), 0.0f);
}

}  // namespace
}  // namespace sniper::test
