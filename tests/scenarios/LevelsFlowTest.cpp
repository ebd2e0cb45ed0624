// Campaign missions 9 to 16 lost by their own rules, played through the runner as a player
// would: Steve boarding his car, the old man's time running out (with the escape staged and
// no warning shown), the IT guy's operation succeeding unwarned, the parachutist landing,
// the robber reaching the jeweller's, the robbers reaching their van once a missed shot has
// raised the alarm, and an innocent shot in the square or at the next table of the café;
// the IT guy's gunmen answering a shot; the square's passer-by bolting once the
// shooting starts; and the square's last vulture firing at the player's roof until he falls
// or the player's health runs out.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

constexpr const char* kStart = "wait 1.5\ntap HUD/BriefingPanel/StartBtn\n";
constexpr const char* kUntilLost = "until result within 60\n";

/// A shot at `path` (an object of the mission) through the zoomed scope, fired through the
/// controls.
std::string ShotAt(const std::string& path) {
    return "wait 1.5\nslider HUD/ControllerPanel/ZoomSlider -10\nwait 1\naim " + path +
           "\nwait 0.5\npress HUD/ControllerPanel/FireBtn\n" + kUntilLost + "release HUD/ControllerPanel/FireBtn\n";
}

struct LossCase {
    int mission;
    std::string play;    ///< what the player does after the start, up to the result
    const char* reason;  ///< the fail panel's reason
    double notBefore;    ///< game seconds: the loss comes no earlier
};

class MissionLossFlowTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(MissionLossFlowTest, TheMissionIsLostByItsOwnRule) {
    const LossCase& c = GetParam();
    FlowRun run;
    run.options.mission = "campaign:" + std::to_string(c.mission);
    ASSERT_EQ(run.Play(std::string(kStart) + c.play + "wait 1.5\n"), app::kRunOk)
        << run.errors() << run.Dump();
    const auto lost = run.Events("result", {{"value", "lost"}});
    ASSERT_EQ(lost.size(), 1u) << run.Dump();
    EXPECT_TRUE(run.Events("result", {{"value", "won"}}).empty());
    EXPECT_GE((*lost.front())["time"].get<double>(), c.notBefore);
    EXPECT_NE(run.First("text", {{"path", "HUD/FailPanel/FailReason"}, {"value", c.reason}}), nullptr) << run.Dump();
    EXPECT_NE(run.First("active", {{"path", "HUD/FailPanel"}, {"value", "true"}}), nullptr);
}

const std::string kLevel9 = "Level_9(Clone)/";
const std::string kLevel13 = "Level_13(Clone)/";
const std::string kLevel15 = "Level_15(Clone)/";

INSTANTIATE_TEST_SUITE_P(
    Campaign, MissionLossFlowTest,
    ::testing::Values(
        LossCase{9, ShotAt(kLevel9 + "Innocents/Shopkeeper/mixamorig:Head"), "THE SQUARE IS STILL THEIRS.", 0},
        LossCase{11, kUntilLost, "HE LANDED AND SLIPPED AWAY.", 5},
        LossCase{12, kUntilLost, "STEVE GOT INTO HIS CAR.", 10},
        LossCase{13, ShotAt(kLevel13 + "Scenery/Van"), "A ROBBER GOT AWAY.", 5},
        LossCase{14, kUntilLost, "THE OPERATION SUCCEEDED.", 40},
        LossCase{15, ShotAt(kLevel15 + "Innocents/Patron/mixamorig:Head"), "YOU KILLED AN INNOCENT.", 0},
        LossCase{16, kUntilLost, "THE ROBBER MADE IT INTO THE SHOP.", 5}),
    [](const auto& info) { return "Level_" + std::to_string(info.param.mission); });

// The automatic player, handed the controls after an innocent was shot, says why the
// mission was lost, restarts it and wins it.
TEST(MissionLossFlowTest, TheAutomaticPlayerSaysWhyAMissionWasLost) {
    FlowRun run;
    run.options.mission = "campaign:9";
    ASSERT_EQ(run.Play(std::string(kStart) + ShotAt(kLevel9 + "Innocents/Shopkeeper/mixamorig:Head") +
                       "auto on\nuntil result value=won within 120\n"),
              app::kRunOk)
        << run.errors() << run.Dump();
    const auto lines = run.AutoLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "lost because an innocent, Shopkeeper, was killed"), lines.end())
        << run.Dump();
}

// The IT guy's guards are gang gunmen. The one by the stairs hears a bullet cross the
// terrace and opens fire at once; a shot into the street he does not hear, but he sees his
// boss bolt past him for the stairs and opens fire then. The patrolling one hears and sees
// nothing; their fire decides nothing.
TEST(MissionFourteenFlowTest, TheGuardByTheStairsHearsTheShotOrSeesHisBossBolt) {
    struct Case {
        const char* aim;
        double from, to;  ///< the guard's shot, seconds after the player's
    };
    for (const Case& c : {Case{"Ground/Terrace", 0.0, 0.5}, Case{"Ground/Street", 1.0, 8.0}}) {
        SCOPED_TRACE(c.aim);
        FlowRun run;
        run.options.mission = "campaign:14";
        ASSERT_EQ(run.Play(std::string(kStart) + "wait 1.5\nslider HUD/ControllerPanel/ZoomSlider -10\nwait 1\naim Level_14(Clone)/" +
                           c.aim + "\nwait 0.5\npress HUD/ControllerPanel/FireBtn\nwait 0.1\nrelease HUD/ControllerPanel/FireBtn\n"
                                   "wait 10\n"),
                  app::kRunOk)
            << run.errors() << run.Dump();
        const double shotAt = 4.5;  // the script's press of fire
        const auto shots = run.Events("sound", {{"source", "Level_14(Clone)/Guards/Guard2"}, {"clip", "shot"}});
        ASSERT_EQ(shots.size(), 1u) << run.Dump();
        const double after = (*shots[0])["time"].get<double>() - shotAt;
        EXPECT_GE(after, c.from);
        EXPECT_LT(after, c.to);
        EXPECT_TRUE(run.Events("sound", {{"source", "Level_14(Clone)/Guards/Guard1"}}).empty());
        EXPECT_TRUE(run.Events("result").empty());
    }
}

// The square's passer-by strolls along the shop fronts until the first vulture falls;
// then, with the rest of the square running, he bolts for the arcade. The automatic player
// does the shooting, wins the square and never hits him.
TEST(MissionNineFlowTest, ThePasserByBoltsOnceTheFirstVultureFalls) {
    setenv("SNIPER_TRACE_ANIM", "1", 1);
    FlowRun run;
    run.options.mission = "campaign:9";
    const int code = run.Play(std::string(kStart) + "auto on\nuntil result value=won within 120\n");
    unsetenv("SNIPER_TRACE_ANIM");
    ASSERT_EQ(code, app::kRunOk) << run.errors() << run.Dump();
    const auto shots = run.Events("press", {{"path", "HUD/ControllerPanel/FireBtn"}});
    ASSERT_FALSE(shots.empty()) << run.Dump();
    const auto runs = run.Events("anim", {{"path", kLevel9 + "Innocents/Passerby"}, {"state", "Run"}});
    ASSERT_FALSE(runs.empty()) << run.Dump();
    EXPECT_GT((*runs.front())["time"].get<double>(), (*shots.front())["time"].get<double>())
        << "he strolls until the shooting starts";
    // His death would have lost the square before the win.
    EXPECT_TRUE(run.Events("result", {{"value", "lost"}}).empty());
}

constexpr const char* kLastStand = "text path=HUD/TargetCounter/KilledEnemies value=1";
const std::initializer_list<std::pair<std::string, std::string>> kRifleCrack = {{"source", "rifleman_tracer(Clone)"},
                                                                               {"clip", "shot_assault"}};

double TimeOf(const nlohmann::json* event) { return (*event)["time"].get<double>(); }

/// The rifle cracks (one a tracer) heard from `from` to `to`, game seconds.
std::size_t CracksBetween(const FlowRun& run, double from, double to) {
    std::size_t n = 0;
    for (const nlohmann::json* crack : run.Events("sound", kRifleCrack))
        if (TimeOf(crack) >= from && TimeOf(crack) < to) ++n;
    return n;
}

// With one vulture left he stands and fires at the player's roof, a tracer every 0.4 s;
// the automatic player, reacting as a person would, turns on him and shoots him before
// his fire wears its health down.
TEST(MissionNineFlowTest, TheLastVultureFiresAtTheRoofUntilTheAutomaticPlayerShootsHim) {
    FlowRun run;
    run.options.mission = "campaign:9";
    ASSERT_EQ(run.Play(std::string(kStart) + "auto on\nuntil result value=won within 120\n"), app::kRunOk)
        << run.errors() << run.Dump();
    const nlohmann::json* lastStand = run.First("text", {{"path", "HUD/TargetCounter/KilledEnemies"}, {"value", "1"}});
    const nlohmann::json* won = run.First("result", {{"value", "won"}});
    ASSERT_TRUE(lastStand && won) << run.Dump();
    EXPECT_EQ(CracksBetween(run, 0, TimeOf(lastStand)), 0u) << "nobody fires while four are left";
    EXPECT_GE(CracksBetween(run, TimeOf(lastStand), TimeOf(won)), 3u) << run.Dump();
    const auto presses = run.Events("press", {{"path", "HUD/ControllerPanel/FireBtn"}});
    ASSERT_FALSE(presses.empty());
    EXPECT_GE(TimeOf(presses.back()) - TimeOf(lastStand), 0.3) << "a person's reaction before the answer";
    EXPECT_TRUE(run.Events("result", {{"value", "lost"}}).empty());
}

// A player who stops firing with one vulture left is worn down by his fire: 500 frames of
// it take the health from 100 to 0 and the square is lost, with the fail panel's reason.
// The automatic player, handed the controls then, says why, restarts and wins.
TEST(MissionNineFlowTest, HoldingFireUnderTheLastVulturesFireLosesTheSquare) {
    FlowRun run;
    run.options.mission = "campaign:9";
    ASSERT_EQ(run.Play(std::string(kStart) + "auto on\nuntil " + kLastStand +
                       " within 60\nauto off\nuntil result within 30\nwait 1\nauto on\nuntil result value=won within 120\n"),
              app::kRunOk)
        << run.errors() << run.Dump();
    const nlohmann::json* lastStand = run.First("text", {{"path", "HUD/TargetCounter/KilledEnemies"}, {"value", "1"}});
    const nlohmann::json* lost = run.First("result", {{"value", "lost"}});
    ASSERT_TRUE(lastStand && lost) << run.Dump();
    // The drain runs only while the rifle is usable: not while the bolt is worked after
    // the third kill.
    const double wornDown = TimeOf(lost) - TimeOf(lastStand);
    EXPECT_GE(wornDown, 500.0 / 60 - 0.05);
    EXPECT_LT(wornDown, 500.0 / 60 + 1.5);
    EXPECT_GE(CracksBetween(run, TimeOf(lastStand), TimeOf(lost)), 15u) << "he fired all along";
    EXPECT_NE(run.First("text", {{"path", "HUD/FailPanel/FailReason"}, {"value", "THE SQUARE IS STILL THEIRS."}}), nullptr);
    const auto lines = run.AutoLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "lost because the enemies' fire wore the player's health down to 0"),
              lines.end())
        << run.Dump();
    const nlohmann::json* won = run.First("result", {{"value", "won"}});
    ASSERT_TRUE(won) << run.Dump();
    EXPECT_GT(TimeOf(won), TimeOf(lost));
}

// The old man's mission: no warning before the time is up; at 45 s it is lost, the old man
// falls and the grey cap runs off.
TEST(MissionTenFlowTest, WaitingLosesAtTheTimeLimitAndStagesTheEscapeWithoutAWarning) {
    setenv("SNIPER_TRACE_ANIM", "1", 1);
    FlowRun run;
    run.options.mission = "campaign:10";
    const int code = run.Play(std::string(kStart) + "until result within 60\nwait 1\n");
    unsetenv("SNIPER_TRACE_ANIM");
    ASSERT_EQ(code, app::kRunOk) << run.errors();

    const int lost = run.IndexOf("result", {{"value", "lost"}});
    ASSERT_GE(lost, 0);
    EXPECT_NEAR(run.trace()[static_cast<std::size_t>(lost)]["time"].get<double>(), 45.0, 0.05);
    EXPECT_EQ(run.First("active", {{"path", "HUD/WarningImg"}, {"value", "true"}}), nullptr) << "no warning in this mission";
    EXPECT_GE(run.IndexOf("anim", {{"path", "Level_10(Clone)/Innocents/Old man Level 10"}, {"state", "DeathAnim1"}}, lost), lost);
    EXPECT_GE(run.IndexOf("anim", {{"path", "Level_10(Clone)/Targets/Cap Target Grey Level 10"}, {"state", "Run"}}, lost), lost);
}

}  // namespace
}  // namespace sniper::test
