// The analytics of a player's first run and of a mission won at the third try, through the
// runner: what reaches each service, in which order, with which parameters, and what the
// services' journals keep of it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mode_selection_script.h"
#include "platform/analytics/JournalLines.h"
#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

std::vector<std::string> Names(const FlowRun& run, const std::string& service) {
    std::vector<std::string> names;
    for (const auto* e : run.Events("analytics", {{"service", service}})) names.push_back(FieldText(*e, "name"));
    return names;
}

/// Whether `wanted` appear in `names` in this order (others may come between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    auto at = names.begin();
    for (const std::string& w : wanted) {
        at = std::find(at, names.end(), w);
        if (at == names.end()) return false;
        ++at;
    }
    return true;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += n + " ";
    return out;
}

const std::vector<std::string> kFirstRun = {
    "Splash_Enter",           "Level_tutorial_start",    "Game_Start",
    "Tutorial_zoom_start",    "Tutorial_Shoot_enable",   "Tutorial_complet_bef_ad",
    "Level_tutorial_complete", "Tutorial_complet_aft_ad", "Complt_Next_clicked",
    "Menu_enter"};

class FirstRunAnalyticsTest : public ::testing::TestWithParam<bool> {};

TEST_P(FirstRunAnalyticsTest, AFirstRunToTheMenuSendsTheFunnelInOrderAndTheJournalKeepsIt) {
    const bool offline = GetParam();
    FlowRun run;
    run.options.autoPlayer = true;
    run.options.offline = offline;
    ASSERT_EQ(run.Play("until scene name=Menu Scene within 60\nwait 0.5\n"), app::kRunOk) << run.errors() << run.Dump();

    const std::vector<std::string> engine = Names(run, "engine");
    EXPECT_TRUE(InOrder(engine, kFirstRun)) << Joined(engine);
    // The fire step may be shown by both the zoom and the aim step, and the menu sends its
    // entry again with its first tutorial; every other step of the funnel is sent once.
    for (const std::string& name : kFirstRun) {
        if (name == "Menu_enter" || name == "Tutorial_Shoot_enable") continue;
        EXPECT_EQ(std::count(engine.begin(), engine.end(), name), 1) << name;
    }
    EXPECT_EQ(std::count_if(engine.begin(), engine.end(), [](const std::string& n) { return n.find("_Start_") != std::string::npos; }), 0)
        << "the tutorial is no numbered mission";

    // The engine service's journal, written off the main thread, holds every event sent.
    const auto journal = JournalLines(run.options.dataDir / "analytics" / "engine.jsonl");
    std::vector<std::string> kept;
    for (const auto& line : journal) kept.push_back(line["event"].get<std::string>());
    EXPECT_EQ(kept, engine);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front()["params"].dump(), R"({"start":1})");

    const std::vector<std::string> mobile = Names(run, "mobile");
    if (offline) {
        EXPECT_EQ(std::count(engine.begin(), engine.end(), "show_interstitial0"), 0);
        EXPECT_TRUE(mobile.empty()) << "without a network at start the SDK stays down: " << Joined(mobile);
    } else {
        // The tutorial's complete panel asks for its interstitial between its two ad steps
        // (with no network there is no interstitial to ask for, and no event).
        EXPECT_TRUE(InOrder(engine, {"Level_tutorial_complete", "show_interstitial0", "Tutorial_complet_aft_ad"}))
            << Joined(engine);
        // Up two seconds in, long before the tutorial's HUD sends its "levelstart".
        EXPECT_TRUE(InOrder(mobile, {"user_property", "levelstart"})) << Joined(mobile);
        const auto* up = run.First("analytics", {{"name", "user_property"}});
        ASSERT_NE(up, nullptr);
        EXPECT_NEAR((*up)["real"].get<double>(), 2.0, 0.05) << "two real seconds after launch";
        const auto kept2 = JournalLines(run.options.dataDir / "analytics" / "mobile.jsonl");
        ASSERT_EQ(kept2.size(), mobile.size());
        EXPECT_EQ(kept2.front()["user_property"], "sign_up_method");
        EXPECT_EQ(kept2.front()["value"], "Google");
    }
}

INSTANTIATE_TEST_SUITE_P(Network, FirstRunAnalyticsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Offline" : "Online"; });

/// A shot at the shopkeeper of campaign mission 9 through the zoomed scope, up to the loss.
std::string ShootTheShopkeeper() {
    return "wait 1.5\ntap HUD/BriefingPanel/StartBtn\nwait 1.5\nslider HUD/ControllerPanel/ZoomSlider -10\nwait 1\n"
           "aim Level_9(Clone)/Innocents/Shopkeeper/mixamorig:Head\nwait 0.5\n"
           "press HUD/ControllerPanel/FireBtn\nuntil result value=lost within 60\nrelease HUD/ControllerPanel/FireBtn\n";
}

TEST(MissionAnalyticsFlowTest, AMissionLostTwiceThenWonReportsTheTwoFailuresAndOnlyTheWinningTrysShots) {
    FlowRun run;
    run.options.mission = "campaign:9";
    const std::string restart = "wait 5\ntap HUD/FailPanel/Buttons/Restart\nuntil scene name=MyLevels within 5\n";
    const std::string script = ShootTheShopkeeper() + restart + ShootTheShopkeeper() + restart +
                               "auto on\nuntil analytics name=Level_Complete_9_campaign within 120\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    const auto starts = run.Events("analytics", {{"service", "engine"}, {"name", "Level_9_Start_campaign"}});
    EXPECT_EQ(starts.size(), 3u) << "each try is a mission start";
    EXPECT_EQ(FieldText(*starts.front(), "params"), R"({"level_index":9})");

    // The shots of each try: the rifle's own sound, one a shot.
    const int lastTry = [&] {
        int at = -1;
        for (int i = run.IndexOf("scene", {{"name", "MyLevels"}}); i >= 0; i = run.IndexOf("scene", {{"name", "MyLevels"}}, i + 1)) at = i;
        return at;
    }();
    ASSERT_GT(lastTry, 0);
    int allShots = 0, winningShots = 0;
    for (int i = 0; i < static_cast<int>(run.trace().size()); ++i) {
        const auto& e = run.trace()[static_cast<std::size_t>(i)];
        if (e.value("event", "") != "sound" || FieldText(e, "source") != "Player/Main Camera/GunHolder/Gun" ||
            FieldText(e, "clip").rfind("shot_", 0) != 0)
            continue;
        ++allShots;
        if (i > lastTry) ++winningShots;
    }
    ASSERT_GT(winningShots, 0);
    ASSERT_GE(allShots, winningShots + 2) << "each lost try fired at least once";

    const auto* complete = run.First("analytics", {{"name", "Level_Complete_9_campaign"}});
    ASSERT_NE(complete, nullptr);
    const auto& params = (*complete)["params"];
    EXPECT_EQ(params["level_index"], 9);
    EXPECT_EQ(params["total_level_failed"], 2);
    EXPECT_EQ(params["total_bullets_fired"], winningShots) << run.Dump();
    EXPECT_GE(params["total_gun_purchased"].get<int>(), 1);
    EXPECT_GT(params["total_Time_Taken"].get<int>(), 0);
    const double winningTry = (*complete)["time"].get<double>() - run.trace()[static_cast<std::size_t>(lastTry)]["time"].get<double>();
    EXPECT_LE(params["total_Time_Taken"].get<int>(), winningTry) << "the winning try's time only";
}

// Runs played one after another in one process (as the tests and tools play them): a lost
// try of campaign 9 and a brave-heart mission leave the failure count and the mode behind,
// yet each later run starts as a fresh launch would.
TEST(MissionAnalyticsFlowTest, ARunAfterOthersInTheSameProcessStartsAsAFreshLaunch) {
    {
        FlowRun lost;
        lost.options.mission = "campaign:9";
        ASSERT_EQ(lost.Play(ShootTheShopkeeper()), app::kRunOk) << lost.errors() << lost.Dump();
        FlowRun brave;
        brave.options.mission = "brave:1";
        ASSERT_EQ(brave.Play("wait 1\n"), app::kRunOk) << brave.errors();
        ASSERT_EQ(mode_selection_script::game_mode_number, mode_selection_script::kBraveHeart);
    }
    FlowRun launch;
    ASSERT_EQ(launch.Play("wait 1\n"), app::kRunOk) << launch.errors();
    EXPECT_EQ(mode_selection_script::game_mode_number, mode_selection_script::kCampaign) << "a launch is in the campaign";

    FlowRun won;
    won.options.mission = "campaign:1";
    won.options.autoPlayer = true;
    ASSERT_EQ(won.Play("until analytics name=Level_Complete_1_campaign within 60\n"), app::kRunOk)
        << won.errors() << won.Dump();
    const auto* complete = won.First("analytics", {{"name", "Level_Complete_1_campaign"}});
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ((*complete)["params"]["total_level_failed"], 0) << "the earlier run's failure is not this player's";
}

}  // namespace
}  // namespace sniper::test

namespace sniper::test {
namespace {

TEST(ZombieAnalyticsFlowTest, AZombieGameReportsItsStartAndACivilianShotAsAShortLossWithItsReason) {
    FlowRun run;
    run.options.mission = "zombie:1";
    const std::string script =
        "pref category_val int 1\n"
        "wait 1\ntap HUD/BriefingPanel/StartBtn\nwait 2\n"
        "aim Level_zombie_1(Clone)/Crew/Crew2/mixamorig:Head\nwait 0.02\n"
        "press HUD/ControllerPanel/FireBtn\nwait 0.1\nrelease HUD/ControllerPanel/FireBtn\n"
        "wait 1\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    const auto* start = run.First("analytics", {{"service", "engine"}, {"name", "Level_zombie_start"}});
    ASSERT_NE(start, nullptr);
    EXPECT_EQ((*start)["params"].dump(), R"({"value":1})");
    const auto lost = run.Events("analytics", {{"service", "engine"}, {"name", "Level_zombie_2min"}});
    ASSERT_EQ(lost.size(), 1u);
    const auto& params = (*lost[0])["params"];
    EXPECT_EQ(params["value"], 1);
    EXPECT_EQ(params["FailReason"], 2) << "a civilian died";
    EXPECT_EQ(params["Weapon"], 1) << "the stored weapon tab";
    EXPECT_EQ(params["MortarFired"], 0);
    EXPECT_LT(run.IndexOf("analytics", {{"name", "Level_zombie_start"}}),
              run.IndexOf("click", {{"path", "HUD/BriefingPanel/StartBtn"}}))
        << "the start goes with the scene";
    EXPECT_TRUE(run.Events("analytics", {{"name", "Level_1_Start_campaign"}}).empty()) << "no numbered mission started";
}

}  // namespace
}  // namespace sniper::test
