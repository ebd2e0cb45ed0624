// The launch from the splash: the first run into the tutorial mission, a second launch,
// a returning player into the menu, and the splash's button.
#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

// Gives -1 for a missing event or one without a time, so a check for a time near 9.0 fails cleanly
// and no null pointer is read.
double TimeOf(const nlohmann::json* e) { return e ? e->value("time", -1.0) : -1.0; }

class LaunchFlowTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so every test starts with its own
    // empty data directory. Two Play calls within one test share that directory, which is how a
    // second launch is staged.
    FlowRun run;
};

TEST_F(LaunchFlowTest, AFreshInstallShowsTheSplashForNineSecondsThenTheTutorialMission) {
    // The extra 0.2 s lets the mission scene run briefly before the trace and the store are
    // examined.
    ASSERT_EQ(run.Play("until scene name=MyLevels within 12\nwait 0.2\n"), app::kRunOk) << run.errors();

    const auto scenes = run.Events("scene");
    // The exact count makes the two index reads below valid and also rules out any further scene
    // load.
    ASSERT_EQ(scenes.size(), 2u) << run.Dump();
    EXPECT_EQ(FieldText(*scenes[0], "name"), "Splash");
    EXPECT_EQ(FieldText(*scenes[1], "name"), "MyLevels");
    EXPECT_NEAR(TimeOf(scenes[1]), 9.0, 0.1);
    EXPECT_EQ(run.Events("analytics", {{"name", "Splash_Enter"}}).size(), 1u);
    EXPECT_EQ(run.Events("analytics", {{"name", "Level_tutorial_start"}}).size(), 1u);

    auto store = run.Store();
    const std::pair<const char*, int> defaults[] = {
        {"OneTimeWork", 1}, {"gun", 0},   {"gun0", 1},    {"gun15", 1},     {"Sniper", 0},
        {"Assault", 15},    {"LMG", 27},  {"bullet0", 1}, {"level_num", 0}, {"kc_coins", 15},
        {"sounds_firsttime", 1}, {"ad_lvlsec_val", 0},
    };
    for (const auto& [key, value] : defaults) {
        // Several expected values are 0, so the key's presence is checked separately: it proves
        // the default was really stored, whatever GetInt gives for an absent key.
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key), value) << key;
    }
    EXPECT_EQ(store->GetInt("GameStates"), 0) << "the tutorial is still to be finished";
    EXPECT_FLOAT_EQ(store->GetFloat("music"), 1.0f);
    EXPECT_FLOAT_EQ(store->GetFloat("sound"), 1.0f);
    EXPECT_FALSE(store->GetString("GameStartTime").empty());
}

// Launches twice on one data directory and changes the coins in between, so that defaults written
// again would show.
TEST_F(LaunchFlowTest, ASecondLaunchWritesNothingNewAndPlaysTheTutorialAgain) {
    ASSERT_EQ(run.Play("until scene name=MyLevels within 12\n"), app::kRunOk) << run.errors();
    std::string startTime;
    {
        // The inner scope closes this store before the second launch opens the same data.
        auto store = run.Store();
        startTime = store->GetString("GameStartTime");
        // 40 differs from the first-run default of 15, so a second launch that reset the coins
        // would be caught below.
        store->SetInt("kc_coins", 40);  // earned in the unfinished tutorial
    }

    // The second launch shows the return-to-app interstitial, which pauses the game while
    // it plays.
    ASSERT_EQ(run.Play("until scene name=MyLevels within 20\n"), app::kRunOk) << run.errors();
    auto store = run.Store();
    // Every key written before the mission scene is written with the value it already had,
    // apart from the ad client's verdict on the return-to-app unit, first checked now.
    for (const auto* e : run.Events("pref")) {
        // Events come in trace order, so the first one past 9.0 s ends the check. Writes made
        // later, by the mission itself, are not judged.
        if (TimeOf(e) > 9.0) break;
        const std::string key = FieldText(*e, "key");
        EXPECT_TRUE(key == "ad_lvlsec_val" || key == "interstitialResession") << "a second launch rewrote " << key;
    }
    EXPECT_EQ(store->GetInt("kc_coins"), 40);
    EXPECT_EQ(store->GetString("GameStartTime"), startTime);
    EXPECT_NE(run.First("scene", {{"name", "MyLevels"}}), nullptr);
}

TEST_F(LaunchFlowTest, AReturningPlayerGoesToTheMenu) {
    // The stored GameStates of 3 stands for the earlier play; the script sets it at the start,
    // before the splash has picked its scene.
    ASSERT_EQ(run.Play("pref GameStates int 3\nuntil scene name=Menu Scene within 12\n"
                       "until active path=Canvas/MainMenuPanel value=true within 1\n"),
              app::kRunOk)
        << run.errors() << run.Dump();
    EXPECT_NEAR(TimeOf(run.First("scene", {{"name", "Menu Scene"}})), 9.0, 0.1);
    EXPECT_EQ(run.First("active", {{"path", "Canvas/LevelSelection"}, {"value", "true"}}), nullptr)
        << "opens on the main panel, not the level selection";
    EXPECT_EQ(run.First("scene", {{"name", "MyLevels"}}), nullptr);
    EXPECT_EQ(run.First("analytics", {{"name", "Level_tutorial_start"}}), nullptr);
    EXPECT_EQ(run.Store()->GetInt("GameStates"), 3);
}

// The two presses bracket the moment the scene is chosen: at 1 s it is too early to matter, at 3 s
// it takes effect.
TEST_F(LaunchFlowTest, TheSplashButtonDoesNothingBeforeTheSceneIsChosenAndLoadsAtOnceAfter) {
    ASSERT_EQ(run.Play("wait 1\ntap SplashCanvas/SkipButton\nuntil scene name=MyLevels within 12\n"), app::kRunOk)
        << run.errors();
    EXPECT_NEAR(TimeOf(run.First("scene", {{"name", "MyLevels"}})), 9.0, 0.1) << "an early press changes nothing";

    ASSERT_EQ(run.Play("wait 3\ntap SplashCanvas/SkipButton\nuntil scene name=MyLevels within 1\n"), app::kRunOk)
        << run.errors();
    // The press comes at 3 s, so the load has half a second to follow, far ahead of the usual 9 s.
    // The check needs the trace to hold the second launch alone.
    EXPECT_LT(TimeOf(run.First("scene", {{"name", "MyLevels"}})), 3.5) << "once chosen, the press loads it";
}

}  // namespace
}  // namespace sniper::test
