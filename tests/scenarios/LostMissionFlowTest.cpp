// A campaign mission lost by shooting an innocent with the decisive shot: the bullet camera
// flies to him as it would to the last target, and the mission is lost, not won, when he
// falls and the counter reaches zero.
#include <string>

#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

TEST(LostMissionFlowTest, AnInnocentKilledByTheDecisiveShotLosesTheMissionForGood) {
    FlowRun run;
    run.options.mission = "campaign:2";  // one target, the watcher; the agents below are innocents
    const std::string script =
        "pref bc_coins int 7\n"
        "wait 1.5\n"
        "tap HUD/BriefingPanel/StartBtn\n"
        "wait 1.5\n"
        "slider HUD/ControllerPanel/ZoomSlider -10\n"
        "wait 2.5\n"
        "aim Level_2(Clone)/Innocents/AgentA/mixamorig:Head\n"
        "wait 0.02\n"
        "press HUD/ControllerPanel/FireBtn\n"
        "wait 0.1\n"
        "release HUD/ControllerPanel/FireBtn\n"
        "until result within 20\n"
        "wait 8\n";  // past the counter's three seconds and the complete panel's one
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    EXPECT_GE(run.IndexOf("timescale", {{"value", "0.2"}}), 0) << "the decisive bullet flew";
    EXPECT_EQ(run.Events("result", {{"value", "lost"}}).size(), 1u) << run.Dump();
    EXPECT_TRUE(run.Events("result", {{"value", "won"}}).empty());
    EXPECT_NE(run.First("text", {{"path", "HUD/FailPanel/FailReason"}, {"value", "YOU KILLED AN INNOCENT."}}), nullptr);
    EXPECT_NE(run.First("active", {{"path", "HUD/FailPanel"}, {"value", "true"}}), nullptr);
    EXPECT_EQ(run.First("active", {{"path", "HUD/CompletePanel"}, {"value", "true"}}), nullptr);
    auto store = run.Store();
    EXPECT_EQ(store->GetInt("level_complete"), 1) << "no progress";
    EXPECT_EQ(store->GetInt("bc_coins"), 7) << "no reward";
}

}  // namespace
}  // namespace sniper::test
