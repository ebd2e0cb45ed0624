// `sniper play` from a fresh install: the automatic player takes the controls from
// launch, plays the tutorial through its guided steps, wins it with the decisive shot and
// presses Next into the menu.
#include <algorithm>

#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

// True only for a whole line, equal to the last character. Neither the order of lines nor repeats
// are checked.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// GoogleTest makes a new fixture for each test, so every TEST_F here plays the tutorial again from
// launch and reads a trace and store of its own.
class TutorialFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.options.autoPlayer = true;  // as `sniper play` does
        // A fatal failure in SetUp keeps the test body from running, so the bodies can count on a
        // run that reached the menu.
        ASSERT_EQ(run.Play("until scene name=Menu Scene within 60\nwait 0.5\n"), app::kRunOk)
            << run.errors() << run.Dump();
    }
    FlowRun run;
};

TEST_F(TutorialFlowTest, TheAutomaticPlayerPlaysTheTutorialFromLaunchIntoTheMenu) {
    // Each search starts at the event found before it, so the positions rise only if the steps
    // came in this order. A missing event gives -1, which can't be greater than the step before
    // it, so only the first needs a check against 0.
    const int splash = run.IndexOf("scene", {{"name", "Splash"}});
    const int mission = run.IndexOf("scene", {{"name", "MyLevels"}}, splash);
    const int zoom = run.IndexOf("analytics", {{"name", "Tutorial_zoom_start"}}, mission);
    const int fireShown = run.IndexOf("analytics", {{"name", "Tutorial_Shoot_enable"}}, zoom);
    const int won = run.IndexOf("result", {{"value", "won"}}, fireShown);
    const int reward = run.IndexOf("text", {{"path", "HUD/CompletePanel/Rows/MissionRewardRow/Value"}, {"value", "1000"}}, won);
    const int next = run.IndexOf("click", {{"path", "HUD/CompletePanel/Buttons/NextButton"}}, reward);
    const int played = run.IndexOf("pref", {{"key", "GameStates"}, {"value", "1"}}, next);
    const int menu = run.IndexOf("scene", {{"name", "Menu Scene"}}, played);
    EXPECT_GE(splash, 0);
    EXPECT_GT(mission, splash);
    EXPECT_GT(zoom, mission) << "the guided zoom step comes first";
    EXPECT_GT(fireShown, zoom) << "then the fire button";
    EXPECT_GT(won, fireShown);
    EXPECT_GT(reward, won) << "the tutorial's complete panel carries its 1000 coins";
    EXPECT_GT(next, reward);
    EXPECT_GT(played, next);
    EXPECT_GT(menu, played) << run.Dump();
    EXPECT_EQ(run.Events("analytics", {{"name", "Complt_Next_clicked"}}).size(), 1u);

    auto store = run.Store();
    EXPECT_EQ(store->GetInt("GameStates"), 1);
    EXPECT_EQ(store->GetInt("tutorial_level"), 1);
    // At least 1000 and not exactly, since the head-shot bonus comes on top of the reward.
    EXPECT_GE(store->GetInt("bc_coins"), 1000);
}

TEST_F(TutorialFlowTest, ItsProgressReadsAsOneLinePerEvent) {
    const auto lines = run.AutoLines();
    EXPECT_TRUE(Has(lines, "scene Splash"));
    EXPECT_TRUE(Has(lines, "scene MyLevels"));
    EXPECT_TRUE(Has(lines, "mission start: Tutorial (Target: Guy standing with the traffic pole), 1 target"));
    EXPECT_TRUE(Has(lines, "zoom in"));
    EXPECT_TRUE(Has(lines, "fire at Hacker (head)"));
    EXPECT_TRUE(Has(lines, "kill Hacker"));
    EXPECT_TRUE(Has(lines, "result: won, fire pressed 1 time"));
    EXPECT_TRUE(Has(lines, "next"));
    EXPECT_TRUE(Has(lines, "scene Menu Scene"));
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    const auto coins = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("coins ", 0) == 0; });
    ASSERT_NE(coins, lines.end());
    // Matches a gain of 1000 to 1099, for example, so the size of the bonus is left open.
    EXPECT_NE(coins->find("(+10"), std::string::npos) << *coins;  // 1000 and the head-shot bonus
}

TEST_F(TutorialFlowTest, TheDecisiveShotFliesInSlowMotionForAboutOnePointSixSecondsThenWins) {
    const int slow = run.IndexOf("timescale", {{"value", "0.2"}});
    // The kill is taken from the trace's log event, not from AutoLines, because its position is
    // compared with those of the other events.
    const int kill = run.IndexOf("log", {{"message", "auto: kill Hacker"}});
    const int won = run.IndexOf("result", {{"value", "won"}});
    ASSERT_GE(kill, 0);
    ASSERT_GE(won, 0);
    ASSERT_GE(slow, 0) << "the decisive shot flies the bullet camera at time scale 0.2" << run.Dump();
    // Searched from the slowdown on, so an earlier return to 1 isn't taken for the end of the
    // flight. The assertion after it also guards the use of both positions as indexes into the
    // trace.
    const int normal = run.IndexOf("timescale", {{"value", "1"}}, slow);
    ASSERT_GT(normal, slow);
    const double flight = run.trace()[normal].value("time", 0.0) - run.trace()[slow].value("time", 0.0);
    // Slowing at 10.0 and returning at 11.6 gives 1.6; anything from 1.55 to 1.65 passes.
    EXPECT_NEAR(flight, 1.6, 0.05) << "seconds of game time in slow motion";
    EXPECT_GT(kill, slow) << "the bullet kills when it arrives";
    EXPECT_GT(won, kill);
}

// A plain TEST, because the fixture would switch the automatic player on from launch. Here the
// script does so only once the mission scene has loaded.
TEST(TutorialScriptTest, AScriptCanHandTheControlsToTheAutomaticPlayerMidRun) {
    FlowRun run;
    ASSERT_EQ(run.Play("until scene name=MyLevels within 12\nauto on\nuntil result value=won within 30\n"
                       "auto off\nwait 10\n"),
              app::kRunOk)
        << run.errors() << run.Dump();
    // The wait of 10 after "auto off" gives a Next press time to show up; without it, its absence
    // would prove little.
    EXPECT_EQ(run.First("click", {{"path", "HUD/CompletePanel/Buttons/NextButton"}}), nullptr)
        << "switched off after the win, it presses nothing more";
    EXPECT_EQ(run.First("scene", {{"name", "Menu Scene"}}), nullptr);
}

}  // namespace
}  // namespace sniper::test
