// The arsenal screens through the menu, as a player taps them: an upgrade bought with
// exactly the coins it costs, and the daily-reward strip on the tenth day.
#include <algorithm>

#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

// Google Test builds a new fixture object for each TEST_F, so every test starts with its own
// options and an empty trace.
class ArsenalFlowTest : public ::testing::Test {
protected:
    FlowRun run;
};

// A returning player (the tutorial done) whose first rifle stands at level 5 of 6.
std::string ReturningPlayer(int coins = 1500) {
    // The prefs come before the wait for the menu scene, so they are set by the time the menu is
    // used. The text ends in a newline, so callers can append their taps directly. The default of
    // 1500 coins equals the price of going from level 5 to 6.
    return "pref GameStates int 3\n"
           "pref gun0 int 1\n"
           "pref gun int 0\n"
           "pref upgrade_value0 int 5\n"
           "pref bc_coins int " + std::to_string(coins) + "\n"
           "until scene name=Menu Scene within 15\n"
           "wait 1.5\n";
}

TEST_F(ArsenalFlowTest, ExactlyEnoughCoinsBuyTheTopLevelWithItsGlow) {
    const std::string script = ReturningPlayer() +
                               "tap Canvas/MainMenuPanel/PlayButton\n"
                               "wait 1\n"
                               "tap Canvas/GunSelection/SelectionView/UpgradeButton\n"
                               "wait 0.5\n"
                               "tap Canvas/GunSelection/UpgradeView/UpgradeButton\n"
                               "wait 0.5\n"
                               "tap Canvas/GunSelection/UpgradeView/PopUp/Confirmation/BcConfirm\n"
                               "wait 2\n";
    // A run that did not finish leaves the checks below without meaning, so this stops the test
    // and prints the error output and the trace.
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    auto store = run.Store();
    // The store is read back from the data directory after the run, so these checks cover what was
    // saved and not only what was shown: 1500 - 1500 = 0 coins and level 5 + 1 = 6.
    EXPECT_EQ(store->GetInt("bc_coins"), 0);
    EXPECT_EQ(store->GetInt("upgrade_value0"), 6);
    EXPECT_EQ(run.Events("text", {{"path", "Canvas/GunSelection/UpgradeView/PopUp/Confirmation/Price"}, {"value", "1500 BC"}}).size(), 1u)
        << run.Dump();
    EXPECT_EQ(run.Events("text", {{"path", "Canvas/GunSelection/UpgradeView/Level/Number"}, {"value", "MAX"}}).size(), 1u);
    const int glowOn = run.IndexOf("material", {{"path", "Canvas/GunSelection/UpgradeView/GunModel"}, {"value", "gun_model, upgrade_glow"}});
    // The glow must be found before its index is used again. IndexOf treats a negative start as 0,
    // so a miss would let the next search accept the plain material from before the upgrade.
    ASSERT_GE(glowOn, 0) << run.Dump();
    // Searching from the glow onwards proves that the model goes back to its plain material
    // afterwards; the script's closing two-second wait leaves time for that.
    EXPECT_GE(run.IndexOf("material", {{"path", "Canvas/GunSelection/UpgradeView/GunModel"}, {"value", "gun_model"}}, glowOn), 0);
    EXPECT_FALSE(run.Events("sound", {{"clip", "gun_upgraded"}}).empty());
}

TEST_F(ArsenalFlowTest, OneCoinShortTheMenuOffersCoinsForAVideoInstead) {
    // With 1499 coins against a price of 1500 the confirmation never opens, so the script ends at
    // the upgrade button and has no BcConfirm tap.
    const std::string script = ReturningPlayer(1499) +
                               "tap Canvas/MainMenuPanel/PlayButton\n"
                               "wait 1\n"
                               "tap Canvas/GunSelection/SelectionView/UpgradeButton\n"
                               "wait 0.5\n"
                               "tap Canvas/GunSelection/UpgradeView/UpgradeButton\n"
                               "wait 0.5\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    EXPECT_EQ(run.Events("active", {{"path", "Canvas/ResessionAdPanelForCoins"}, {"value", "true"}}).size(), 1u) << run.Dump();
    EXPECT_TRUE(run.Events("active", {{"path", "Canvas/GunSelection/UpgradeView/PopUp/Confirmation"}, {"value", "true"}}).empty());
    auto store = run.Store();
    // ReturningPlayer sets this to 3, so one press gives 4 even though nothing was bought.
    EXPECT_EQ(store->GetInt("GameStates"), 4);  // the press is counted all the same
    EXPECT_EQ(store->GetInt("upgrade_value0"), 5);
}

TEST_F(ArsenalFlowTest, TheSettingsOpenOnTheStoredValuesAndStoreTheMirroredLayout) {
    const std::string script = ReturningPlayer() +
                               "tap Canvas/TopBar/SettingsButton\n"
                               "wait 0.5\n"
                               "tap Canvas/SettingPanel/ControlsPage/Layout/SecondLayout\n"
                               "wait 0.2\n"
                               "slider Canvas/SettingPanel/ControlsPage/Sensitivity/Slider 1.25\n"
                               "wait 0.2\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    EXPECT_EQ(run.Events("active", {{"path", "Canvas/SettingPanel"}, {"value", "true"}}).size(), 1u) << run.Dump();
    auto store = run.Store();
    // No layout is set beforehand, so the 1 comes from the tap on SecondLayout.
    EXPECT_EQ(store->GetInt("controlSide"), 1);
    EXPECT_FLOAT_EQ(store->GetFloat("sensitiveSlider"), 1.25f);
}

TEST_F(ArsenalFlowTest, TheTopBarOpensTheShopWhoseVideosAskForCoins) {
    const std::string script = ReturningPlayer() +
                               "tap Canvas/MainMenuPanel/PlayButton\n"
                               "wait 1\n"
                               "tap Canvas/TopBar/ShopButton\n"
                               "wait 0.5\n"
                               "tap Canvas/ShopPanel/Pages/CoinsPage/SmallVideo\n"
                               "wait 0.2\n"
                               "tap Canvas/ShopPanel/Tabs/GamesTab\n"
                               "wait 0.2\n"
                               "tap Canvas/ShopPanel/Pages/GamesPage/Promo1\n"
                               "wait 0.2\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    EXPECT_EQ(run.Events("active", {{"path", "Canvas/ShopPanel"}, {"value", "true"}}).size(), 1u) << run.Dump();
    // FieldText turns numbers into text before comparing, so "9" matches whether the trace holds
    // the code as a number or as a string.
    EXPECT_EQ(run.Events("ad", {{"kind", "rewarded"}, {"action", "request"}, {"code", "9"}}).size(), 1u);
    // This has to be an ASSERT, because the next line calls front(), which is undefined on an
    // empty vector.
    ASSERT_EQ(run.Events("open").size(), 1u);
    // %3D is an encoded equals sign: the utm_medium=shop pair sits inside the value of another
    // parameter, so a search for the plain form would not find it.
    EXPECT_NE(FieldText(*run.Events("open").front(), "address").find("utm_medium%3Dshop"), std::string::npos);
}

TEST_F(ArsenalFlowTest, OnTheTenthDayTheFirstFourSlotsAreDueAndTheFirstPaysDouble) {
    // This is 10 days and 5 hours after the start time set below. Taking off the first week's 7
    // days leaves 3, and with the slot that opens the second week that makes the four due slots.
    run.options.now = "2026-03-11 14:00:00";
    // The extra prefs go in front because ReturningPlayer ends by waiting for the menu. Coupons
    // start at 0, so the final total is exactly what the claim paid.
    const std::string script = std::string("pref GameStartTime string 2026-03-01 09:00:00\npref coupon int 0\n") +
                               ReturningPlayer() +
                               "tap Canvas/MainMenuPanel/DailyRewardButton\n"
                               "wait 1\n"
                               "tap Canvas/DailyRewardPanel/Days/Day1\n"
                               "wait 0.5\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    for (int day = 1; day <= 7; ++day) {
        const std::string tap = "Canvas/DailyRewardPanel/Days/Day" + std::to_string(day) + "/TapToClaim";
        // Each due slot must show its prompt exactly once, and slots 5 to 7 must not show it at
        // all.
        EXPECT_EQ(run.Events("active", {{"path", tap}, {"value", "true"}}).size(), day <= 4 ? 1u : 0u) << "day " << day;
    }
    // The strip reuses its seven slots each week, so the first slot now stands for day 1 + 7 = 8.
    EXPECT_EQ(run.Events("text", {{"path", "Canvas/DailyRewardPanel/Days/Day1/Day"}, {"value", "DAY 8"}}).size(), 1u);
    auto store = run.Store();
    EXPECT_EQ(store->GetInt("coupon"), 10);  // 5 coupons in the first week, twice that in the second
    // The value is the week of the claim, not a count of claims: this is the only claim made here
    // and it stores 2, while a claim in the first week stores 1, as the career test below shows.
    EXPECT_EQ(store->GetInt("dailyRewardClaimed1"), 2);
    EXPECT_EQ(run.Events("text", {{"path", "Canvas/DailyRewardPanel/RewardPanel/Text"}, {"value", "YOU WERE REWARDED WITH 10 COUPONS"}}).size(), 1u);
}

TEST_F(ArsenalFlowTest, InACareerTheAutomaticPlayerClaimsTheDayAndUpgradesForTheNextMission) {
    // Campaign mission 11 recommends 80 damage; the first rifle has 55 at level 0, 65 at 1
    // and 80 at 2 (250 and 500 coins).
    run.options.now = "2026-03-02 12:00:00";
    // Ten missions are complete, so mission 11 is next. The prefs stand before "auto career" so
    // that the automatic player starts from them, and the run ends once it has pressed Play in the
    // level selection, without playing the mission.
    const char* script =
        "pref GameStates int 3\n"
        "pref GameStartTime string 2026-03-01 09:00:00\n"
        "pref level_complete int 10\n"
        "pref level_num int 10\n"
        "pref gun0 int 1\n"
        "pref gun int 0\n"
        "pref upgrade_value0 int 0\n"
        "pref bc_coins int 1000\n"
        "pref coupon int 0\n"
        "auto career\n"
        "until click path=Canvas/LevelSelection/Bottom/PlayButton within 90\n"
        "wait 0.2\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    auto store = run.Store();
    EXPECT_EQ(store->GetInt("dailyRewardClaimed1"), 1);
    // At 1 day and 3 hours after the start, two slots are due and both get claimed.
    EXPECT_EQ(store->GetInt("dailyRewardClaimed2"), 1);
    // These are the 5 coupons of the first slot; the second adds none, and the coin total below
    // shows that it pays no coins either.
    EXPECT_EQ(store->GetInt("coupon"), 5);
    // Level 1 gives 65 damage, short of the recommended 80, and level 2 reaches it exactly, so
    // buying stops there with 250 coins left.
    EXPECT_EQ(store->GetInt("upgrade_value0"), 2);
    EXPECT_EQ(store->GetInt("bc_coins"), 1000 - 250 - 500);
    const auto lines = run.AutoLines();
    // AutoLines removes the "auto: " prefix, so the expected line is written without it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "menu: upgrade the gun for the mission"), lines.end()) << run.Dump();
}

}  // namespace
}  // namespace sniper::test
