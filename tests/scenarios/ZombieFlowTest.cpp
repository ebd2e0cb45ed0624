// Zombie mode through the runner: the automatic player holds the fence through the first
// giant and his cut scene; a civilian shot loses the game (for good: no win follows, and a
// revive brings back a running clock), and giving up saves the score and pays its coins.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

bool Said(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(ZombieFlowTest, TheAutomaticPlayerHoldsTheFenceThroughTheFirstGiantAndHisCutScene) {
    FlowRun run;
    run.options.mission = "zombie:1";
    run.options.autoPlayer = true;
    run.options.forSeconds = 62;
    ASSERT_EQ(run.Play(""), app::kRunOk) << run.errors();

    const int start = run.IndexOf("click", {{"path", "HUD/BriefingPanel/StartBtn"}});
    const int cut = run.IndexOf("text", {{"path", "HUD/BriefingPanelCutScene/ShortText"}, {"value", "HERE COMES THE BOY"}});
    EXPECT_GE(start, 0);
    EXPECT_GT(cut, start) << "the first giant comes with his cut scene";
    EXPECT_EQ(run.Events("text", {{"value", "HERE COMES THE BOY"}}).size(), 1u);
    EXPECT_GT(run.IndexOf("active", {{"path", "HUD/ControllerPanel"}, {"value", "true"}}, cut), cut)
        << "the controls come back after it";
    EXPECT_GE(run.IndexOf("text", {{"path", "HUD/ZombieHud/Timer/Value"}, {"value", "0:59"}}), 0);

    const auto lines = run.AutoLines();
    EXPECT_TRUE(Said(lines, "kills 8")) << run.Dump();
    EXPECT_TRUE(Said(lines, "a giant comes"));
    EXPECT_TRUE(Said(lines, "take the mortar"));
    EXPECT_TRUE(Said(lines, "mortar shell at"));
    EXPECT_FALSE(Said(lines, "result: lost"));

    // Each kills line gives the score with those kills in: no head-shot combo is still open
    // to pay out its points after the line.
    bool comboOpen = false;
    int killLines = 0;
    for (const auto& e : run.trace()) {
        const std::string kind = e.value("event", "");
        if (kind == "active" && FieldText(e, "path") == "HUD/ZombieHud/ComboImage")
            comboOpen = FieldText(e, "value") == "true";
        const std::string message = kind == "log" ? FieldText(e, "message") : "";
        if (message.rfind("auto: kills ", 0) != 0) continue;
        ++killLines;
        EXPECT_FALSE(comboOpen) << message;
    }
    EXPECT_GE(killLines, 8);
}

TEST(ZombieFlowTest, ACivilianShotLosesTheGameAndGivingUpSavesTheScoreAndPaysItsCoins) {
    FlowRun run;
    run.options.mission = "zombie:1";
    const std::string script =
        "pref bc_coins int 7\n"
        "wait 1\n"
        "tap HUD/BriefingPanel/StartBtn\n"
        "wait 2\n"
        "aim Level_zombie_1(Clone)/Crew/Crew2/mixamorig:Head\n"
        "wait 0.02\n"
        "press HUD/ControllerPanel/FireBtn\n"
        "wait 0.1\n"
        "release HUD/ControllerPanel/FireBtn\n"
        "wait 0.5\n"
        "auto on\n"
        "until active path=HUD/ZombieFailPanel value=true within 5\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    EXPECT_GE(run.IndexOf("text", {{"path", "HUD/RevivePanel/FailCondition"}, {"value", "civilian died"}}), 0);
    EXPECT_TRUE(Said(run.AutoLines(), "give up (no video)"));
    EXPECT_TRUE(run.Events("ad", {{"code", "4"}}).empty()) << "no revive video asked for";
    auto store = run.Store();
    EXPECT_EQ(store->GetInt("total_Score_zombies"), 0);
    EXPECT_EQ(store->GetInt("bc_coins"), 7);
    EXPECT_EQ(store->GetInt("highscrore_popup"), 1) << "a game has been finished";
    EXPECT_EQ(store->GetInt("showammo_Panel"), 1);
}

TEST(ZombieFlowTest, ACivilianShotStaysALossAndARevivedGameHasItsClockRunning) {
    FlowRun run;
    run.options.mission = "zombie:1";
    // The shot, then the revive panel left alone well past the three seconds in which a
    // counter at zero would have declared a win; then the revive video, watched (the first
    // tap loads it, the second shows it).
    const std::string script =
        "pref bc_coins int 7\n"
        "wait 1\n"
        "tap HUD/BriefingPanel/StartBtn\n"
        "wait 2\n"
        "aim Level_zombie_1(Clone)/Crew/Crew2/mixamorig:Head\n"
        "wait 0.02\n"
        "press HUD/ControllerPanel/FireBtn\n"
        "wait 0.1\n"
        "release HUD/ControllerPanel/FireBtn\n"
        "wait 5\n"
        "tap HUD/RevivePanel/ReviveBtn\n"
        "wait 3\n"
        "tap HUD/RevivePanel/ReviveBtn\n"
        "until ad action=grant code=4 within 10\n"
        "wait 6\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    const int lost = run.IndexOf("result", {{"value", "lost"}});
    ASSERT_GE(lost, 0) << run.Dump();
    EXPECT_EQ(run.Events("result", {{"value", "lost"}}).size(), 1u);
    EXPECT_GE(run.IndexOf("text", {{"path", "HUD/RevivePanel/FailCondition"}, {"value", "civilian died"}}), 0);
    EXPECT_GE(run.IndexOf("active", {{"path", "HUD/RevivePanel"}, {"value", "true"}}), 0);
    EXPECT_TRUE(run.Events("result", {{"value", "won"}}).empty()) << run.Dump();
    EXPECT_LT(run.IndexOf("active", {{"path", "HUD/CompletePanel"}, {"value", "true"}}), 0) << "no complete panel";

    const int revived = run.IndexOf("ad", {{"action", "grant"}, {"code", "4"}});
    ASSERT_GT(revived, lost);
    EXPECT_GT(run.IndexOf("text", {{"path", "HUD/ZombieHud/Timer/Value"}, {"value", "1:55"}}, revived), revived)
        << "the clock runs again after the revive";
    auto store = run.Store();
    EXPECT_EQ(store->GetInt("bc_coins"), 7) << "nothing paid for a win";
}

}  // namespace
}  // namespace sniper::test
