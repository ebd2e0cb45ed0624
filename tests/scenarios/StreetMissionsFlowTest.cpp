// Campaign missions 17 to 26 lost by their own rules, played through the runner as a player
// would: the criminals' time running out with no warning shown, the agent executed when
// nobody fires, the news reaching the van, the biker at his bike, the planners and the
// gangsters escaping once a missed shot has raised the alarm, the gangster reaching his
// office, the bomb going off in the crowd, the double agent at his car and Rick walking off
// after his meeting. A shot into the criminals' car stops it and lets them out; a shot fired
// before the execution prevents it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

constexpr const char* kStart = "wait 1.5\ntap HUD/BriefingPanel/StartBtn\n";
constexpr const char* kUntilLost = "until result within 80\n";
constexpr const char* kAssassin = "Level_18(Clone)/Targets/Assassin";
constexpr const char* kFiring = "shooting_standing";  // the pose his "Shoot" puts him in

/// A shot through the zoomed scope at `path`, or straight ahead (over every head) when empty.
std::string ShotAt(const std::string& path) {
    return "wait 1.5\nslider HUD/ControllerPanel/ZoomSlider -10\nwait 1\n" + (path.empty() ? "" : "aim " + path + "\n") +
           "wait 0.5\npress HUD/ControllerPanel/FireBtn\nwait 0.2\nrelease HUD/ControllerPanel/FireBtn\n";
}

struct LossCase {
    int mission;
    std::string play;    ///< what the player does after the start, up to the result
    const char* reason;  ///< the fail panel's reason
    double notBefore;    ///< game seconds: the loss comes no earlier
};

class StreetLossFlowTest : public ::testing::TestWithParam<LossCase> {
protected:
    /// Plays the case; the run is lost once, never won, with the mission's reason shown.
    void PlayToLoss(FlowRun& run, const LossCase& c) {
        run.options.mission = "campaign:" + std::to_string(c.mission);
        ASSERT_EQ(run.Play(std::string(kStart) + c.play + kUntilLost + "wait 1.5\n"), app::kRunOk)
            << run.errors() << run.Dump();
        const auto lost = run.Events("result", {{"value", "lost"}});
        ASSERT_EQ(lost.size(), 1u) << run.Dump();
        EXPECT_TRUE(run.Events("result", {{"value", "won"}}).empty());
        EXPECT_GE((*lost.front())["time"].get<double>(), c.notBefore);
        EXPECT_NE(run.First("text", {{"path", "HUD/FailPanel/FailReason"}, {"value", c.reason}}), nullptr) << run.Dump();
        EXPECT_NE(run.First("active", {{"path", "HUD/FailPanel"}, {"value", "true"}}), nullptr);
        // Nothing warns a player who has not fired, mission 17's time limit included.
        if (c.play.empty()) {
            EXPECT_EQ(run.First("active", {{"path", "HUD/WarningImg"}, {"value", "true"}}), nullptr);
        }
    }
};

TEST_P(StreetLossFlowTest, TheMissionIsLostByItsOwnRule) {
    FlowRun run;
    PlayToLoss(run, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Campaign, StreetLossFlowTest,
    ::testing::Values(LossCase{17, "", "THE CRIMINALS GOT AWAY.", 44.9},
                      LossCase{18, "", "AGENT HALVARD WAS KILLED.", 23.9},
                      LossCase{19, "", "THE NEWS WENT OUT.", 15},
                      LossCase{20, "", "THE BIKER GOT AWAY.", 10},
                      LossCase{21, ShotAt(""), "A PLANNER GOT AWAY.", 6},
                      LossCase{22, "", "THE GANGSTER GOT AWAY.", 10},
                      LossCase{23, "", "THE BOMB WENT OFF.", 10},
                      LossCase{24, ShotAt(""), "A GANGSTER LEFT THE AREA.", 6},
                      LossCase{25, "", "THE DOUBLE AGENT GOT AWAY.", 10},
                      LossCase{26, "", "RICK SOLD OUR SECRETS.", 22}),
    [](const auto& info) { return "Level_" + std::to_string(info.param.mission); });

// A shot into the car stops it: the objective changes and the criminals get out and run;
// reaching the alley's end, one of them loses the mission well before the time is up.
TEST_F(StreetLossFlowTest, AShotIntoTheCarLetsTheCriminalsOutAndTheyRunForTheAlley) {
    FlowRun run;
    run.options.mission = "campaign:17";
    ASSERT_EQ(run.Play(std::string(kStart) + ShotAt("Level_17(Clone)/CriminalCar/Real Car") + kUntilLost), app::kRunOk)
        << run.errors() << run.Dump();
    const int changed = run.IndexOf("active", {{"path", "HUD/Level17Text"}, {"value", "true"}});
    ASSERT_GE(changed, 0) << run.Dump();
    EXPECT_GE(run.IndexOf("active", {{"path", "HUD/TargetText"}, {"value", "false"}}), 0);
    const int lost = run.IndexOf("result", {{"value", "lost"}}, changed);
    ASSERT_GT(lost, changed) << run.Dump();
    EXPECT_LT(run.trace()[static_cast<std::size_t>(lost)]["time"].get<double>(), 40.0);
    EXPECT_NE(run.First("text", {{"path", "HUD/FailPanel/FailReason"}, {"value", "THE CRIMINALS GOT AWAY."}}), nullptr);
}

// Left alone, the assassin fires at the agent: he takes his shooting pose and the agent falls
// before the mission is lost.
TEST_F(StreetLossFlowTest, TheExecutionIsSeenBeforeTheLoss) {
    setenv("SNIPER_TRACE_ANIM", "1", 1);
    FlowRun run;
    PlayToLoss(run, {18, "", "AGENT HALVARD WAS KILLED.", 23.9});
    unsetenv("SNIPER_TRACE_ANIM");
    const int firing = run.IndexOf("anim", {{"path", kAssassin}, {"state", kFiring}});
    ASSERT_GE(firing, 0) << run.Dump();
    EXPECT_LT(firing, run.IndexOf("result", {{"value", "lost"}}));
    const int falls = run.IndexOf("anim", {{"path", "Level_18(Clone)/Innocents/Agent Halvard"}, {"state", "DeathAnim3"}});
    EXPECT_GE(falls, firing) << "the agent falls to the shot";
}

// A player who has fired, even a miss, has the assassin on the run: no execution comes.
TEST(StreetMissionFlowTest, AShotBeforeTheExecutionPreventsIt) {
    setenv("SNIPER_TRACE_ANIM", "1", 1);
    FlowRun run;
    run.options.mission = "campaign:18";
    const int code = run.Play(std::string(kStart) + ShotAt("") + "wait 35\n");
    unsetenv("SNIPER_TRACE_ANIM");
    ASSERT_EQ(code, app::kRunOk) << run.errors();
    EXPECT_TRUE(run.Events("result").empty()) << run.Dump();
    EXPECT_EQ(run.First("anim", {{"path", kAssassin}, {"state", kFiring}}), nullptr);
}

}  // namespace
}  // namespace sniper::test
