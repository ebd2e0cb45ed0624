// The seven brave-heart missions through the runner as a player would play them: each won by
// the automatic player from an empty data directory, each lost by its own rule, the agent's
// helicopter ending of mission 4, the mode's rewards (a first win, then half for a replay)
// and, after the last mission, the menu moving on to the arcade list once arcade is open.
#include <string>

#include <gtest/gtest.h>

#include "core/mode_selection_script.h"
#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

constexpr const char* kStart = "wait 1.5\ntap HUD/BriefingPanel/StartBtn\n";

double TimeOf(const nlohmann::json& event) { return event["time"].get<double>(); }

class BraveMissionTest : public ::testing::TestWithParam<int> {};

TEST_P(BraveMissionTest, TheAutomaticPlayerWinsIt) {
    const int n = GetParam();
    FlowRun run;
    run.options.mission = "brave:" + std::to_string(n);
    run.options.autoPlayer = true;
    ASSERT_EQ(run.Play("until result within 120\nwait 0.1\n"), app::kRunOk) << run.errors() << run.Dump();
    const auto results = run.Events("result");
    ASSERT_EQ(results.size(), 1u) << run.Dump();
    EXPECT_EQ(FieldText(*results.front(), "value"), "won") << run.Dump();
    EXPECT_EQ(run.Store()->GetInt("level_num_brave"), n - 1);
    EXPECT_EQ(run.Store()->GetInt("level_complete_brave"), n) << "a first win moves the mode on";
    EXPECT_EQ(mode_selection_script::game_mode_number, mode_selection_script::kBraveHeart);
}

INSTANTIATE_TEST_SUITE_P(Content, BraveMissionTest, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level_brave_" + std::to_string(info.param); });

struct BraveLoss {
    int mission;
    std::string play;    ///< what the player does after the start, up to the result
    const char* reason;  ///< the fail panel's reason
    double notBefore;    ///< game seconds: the loss comes no earlier
};

class BraveLossTest : public ::testing::TestWithParam<BraveLoss> {};

TEST_P(BraveLossTest, TheMissionIsLostByItsOwnRule) {
    const BraveLoss& c = GetParam();
    FlowRun run;
    run.options.mission = "brave:" + std::to_string(c.mission);
    ASSERT_EQ(run.Play(std::string(kStart) + c.play + "until result within 80\nwait 1.5\n"), app::kRunOk)
        << run.errors() << run.Dump();
    const auto lost = run.Events("result", {{"value", "lost"}});
    ASSERT_EQ(lost.size(), 1u) << run.Dump();
    EXPECT_TRUE(run.Events("result", {{"value", "won"}}).empty());
    EXPECT_GE(TimeOf(*lost.front()), c.notBefore);
    EXPECT_NE(run.First("text", {{"path", "HUD/FailPanel/FailReason"}, {"value", c.reason}}), nullptr) << run.Dump();
    EXPECT_NE(run.First("active", {{"path", "HUD/FailPanel"}, {"value", "true"}}), nullptr);
}

// Waiting is enough to lose all but the commando's mission, where the soldiers pin him down
// only once one of them has fallen: the automatic player takes that first shot.
INSTANTIATE_TEST_SUITE_P(
    Brave, BraveLossTest,
    ::testing::Values(BraveLoss{1, "", "THE GUARDS SHOT YOU DOWN.", 8},
                      BraveLoss{2, "auto on\nuntil log message=auto: kill Soldier2 within 20\nauto off\n",
                                "THE COMMANDO WAS KILLED.", 30},
                      BraveLoss{3, "", "THEY OPENED FIRE ON THE JET.", 10},
                      BraveLoss{4, "", "THE GUARDS SHOT YOU DOWN.", 8},
                      BraveLoss{5, "", "THE SNIPER GOT YOU FIRST.", 9},
                      BraveLoss{6, "", "THEY KILLED OUR AGENT.", 10},
                      BraveLoss{7, "", "THE CAR BOMB HIT THE AIRPLANE.", 10}),
    [](const auto& info) { return "Level_brave_" + std::to_string(info.param.mission); });

// Mission 4 ends with the agent at the helicopter: two seconds after the last guard falls a
// white flash; a second later the mission is marked won, two seconds after that the
// helicopter takes off, five seconds after the mark the win, and the complete panel a
// second later.
TEST(BraveFourFlowTest, TheHelicopterEndingRunsBeforeTheWin) {
    FlowRun run;
    run.options.mission = "brave:4";
    run.options.autoPlayer = true;
    ASSERT_EQ(run.Play("until result within 120\nwait 1.5\n"), app::kRunOk) << run.errors() << run.Dump();
    const int marked = run.IndexOf("log", {{"message", "level: won, the agent is at the helicopter"}});
    const int takeOff = run.IndexOf("log", {{"message", "level: the helicopter takes off"}}, marked);
    const int won = run.IndexOf("result", {{"value", "won"}});
    ASSERT_GE(marked, 0) << run.Dump();
    ASSERT_GE(takeOff, 0);
    ASSERT_GT(won, takeOff);
    const int panel = run.IndexOf("active", {{"path", "HUD/CompletePanel"}, {"value", "true"}}, won);
    ASSERT_GE(panel, 0);
    int flash = -1;  // the ending's flash: the last one before the mark
    for (int i = 0; (i = run.IndexOf("active", {{"path", "HUD/WhiteCutScenePanel"}, {"value", "true"}}, i)) >= 0 && i < marked; ++i)
        flash = i;
    ASSERT_GE(flash, 0);
    const auto& trace = run.trace();
    const double at = TimeOf(trace[marked]);
    EXPECT_NEAR(at - TimeOf(trace[flash]), 1.0, 0.05);
    EXPECT_NEAR(TimeOf(trace[takeOff]) - at, 2.0, 0.05);
    EXPECT_NEAR(TimeOf(trace[won]) - at, 5.0, 0.05);
    EXPECT_NEAR(TimeOf(trace[panel]) - TimeOf(trace[won]), 1.0, 0.1);
    EXPECT_EQ(run.IndexOf("result", {{"value", "lost"}}), -1);
}

// The brave-heart reward of mission 5 is paid in full on the first win and half on a replay
// (the rest of the payout, the same shot's, is the same both times).
TEST(BraveRewardFlowTest, AReplayPaysHalfTheFirstWinsReward) {
    FlowRun run;
    run.options.mission = "brave:5";
    run.options.autoPlayer = true;
    const std::string script = "until result within 60\nwait 1\n";
    const auto missionReward = [&run] {
        const auto* row = run.First("text", {{"path", "HUD/CompletePanel/Rows/MissionRewardRow/Value"}});
        return row ? FieldText(*row, "value") : std::string("none");
    };

    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    const int first = run.Store()->GetInt("bc_coins");
    EXPECT_EQ(missionReward(), "1500");
    ASSERT_EQ(run.Store()->GetInt("level_complete_brave"), 5);

    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    EXPECT_EQ(missionReward(), "750");
    EXPECT_EQ(run.Store()->GetInt("level_complete_brave"), 5) << "a replay moves nothing on";
    EXPECT_EQ(run.Store()->GetInt("bc_coins") - first, first - 750) << "the first win's pay less half its reward";
}

// After the last brave-heart mission the menu opens on the arcade list once arcade is
// unlocked, and stays on the brave-heart list while it is not.
TEST(BraveModeMoveFlowTest, AfterTheLastMissionTheMenuOpensOnArcadeOnceItIsUnlocked) {
    for (const int unlocked : {1, 0}) {
        SCOPED_TRACE(unlocked ? "arcade unlocked" : "arcade locked");
        FlowRun run;
        run.options.mission = "brave:7";
        run.options.autoPlayer = true;
        ASSERT_EQ(run.Play("pref mode_arcade_lock int " + std::to_string(unlocked) +
                           "\nuntil scene name=Menu Scene within 90\nwait 2\n"),
                  app::kRunOk)
            << run.errors() << run.Dump();
        const int menu = run.IndexOf("scene", {{"name", "Menu Scene"}});
        const int arcade = run.IndexOf("active", {{"path", "Canvas/LevelSelection/ArcadeList"}, {"value", "true"}}, menu);
        const int brave = run.IndexOf("active", {{"path", "Canvas/LevelSelection/BraveHeartList"}, {"value", "true"}}, menu);
        EXPECT_EQ(arcade >= 0, unlocked == 1) << run.Dump();
        EXPECT_EQ(brave >= 0, unlocked == 0) << run.Dump();
        EXPECT_EQ(mode_selection_script::game_mode_number,
                  unlocked ? mode_selection_script::kArcade : mode_selection_script::kBraveHeart);
    }
}

}  // namespace
}  // namespace sniper::test
