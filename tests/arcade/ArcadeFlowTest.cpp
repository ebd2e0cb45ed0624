// The fourteen arcade missions through the runner: the automatic player wins each from an
// empty data directory within its rule and is paid the arcade reward of a first win; and
// each one is lost by its own rule when played against it (a body shot where only a head
// shot counts, a kill before the runner runs, six misses, the time running out, a target
// who gets away, an innocent shot).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mode_selection_script.h"
#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

constexpr int kArcadeMissions = 14;

std::vector<int> ArcadeNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= kArcadeMissions; ++n) numbers.push_back(n);
    return numbers;
}

class ArcadeMissionTest : public ::testing::TestWithParam<int> {};

TEST_P(ArcadeMissionTest, TheAutomaticPlayerWinsItAndIsPaidTheArcadeReward) {
    const int n = GetParam();
    FlowRun run;
    run.options.mission = "arcade:" + std::to_string(n);
    run.options.autoPlayer = true;
    ASSERT_EQ(run.Play("until result within 150\nwait 2\n"), app::kRunOk) << run.errors() << run.Dump();
    const auto results = run.Events("result");
    ASSERT_EQ(results.size(), 1u) << run.Dump();
    EXPECT_EQ(FieldText(*results.front(), "value"), "won") << run.Dump();
    EXPECT_EQ(mode_selection_script::game_mode_number, mode_selection_script::kArcade);

    auto store = run.Store();
    EXPECT_EQ(store->GetInt("level_num_arcade"), n - 1);
    EXPECT_EQ(store->GetInt("level_complete_arcade"), n) << "the newest arcade mission was won";
    // A first win pays the arcade table's reward for the mission, plus the shot bonuses.
    const int missionReward = 300 + 150 * (n - 1);
    EXPECT_EQ(store->GetInt("bc_coins"),
              missionReward + store->GetInt("head_shot_score") + store->GetInt("body_shot_score"));
}

INSTANTIATE_TEST_SUITE_P(Content, ArcadeMissionTest, ::testing::ValuesIn(ArcadeNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level_arcade_" + std::to_string(info.param); });

TEST(ArcadeRewardTest, AReplayedMissionPaysHalfItsRewardAndMovesNoProgress) {
    FlowRun run;
    run.options.mission = "arcade:3";
    run.options.autoPlayer = true;
    ASSERT_EQ(run.Play("pref level_complete_arcade int 9\nuntil result within 150\nwait 2\n"), app::kRunOk)
        << run.errors() << run.Dump();
    ASSERT_NE(run.First("result", {{"value", "won"}}), nullptr) << run.Dump();
    auto store = run.Store();
    EXPECT_EQ(store->GetInt("level_complete_arcade"), 9);
    EXPECT_EQ(store->GetInt("bc_coins"), 600 / 2 + store->GetInt("head_shot_score") + store->GetInt("body_shot_score"));
}

/// A mission played against its rule: what the player does once the controls are up.
struct LosingCase {
    int mission;
    const char* how;     ///< test name
    std::string moves;   ///< script lines after the start of play
    bool lostByShot = true;  ///< the loss follows the moves at once (else it comes in its own time)
};

std::ostream& operator<<(std::ostream& os, const LosingCase& c) { return os << "arcade " << c.mission << " " << c.how; }

std::string In(int mission, const std::string& path) { return "Level_arcade_" + std::to_string(mission) + "(Clone)/" + path; }

/// Aims at `path` of the mission through the scope and fires once, then lets the rifle
/// work its bolt.
std::string ShootAt(int mission, const std::string& path) {
    return "aim " + In(mission, path) +
           "\nwait 0.4\npress HUD/ControllerPanel/FireBtn\nwait 0.2\nrelease HUD/ControllerPanel/FireBtn\nwait 1.5\n";
}

std::string Body(const std::string& who) { return who + "/mixamorig:Hips"; }

std::vector<LosingCase> LosingCases() {
    std::string sixMisses;
    // Five rounds in the magazine: the sixth shot waits for the reload.
    for (int i = 0; i < 6; ++i) sixMisses += (i == 5 ? "wait 3\n" : "") + ShootAt(10, "Scenery/Warehouse");
    return {
        {1, "BodyShot", ShootAt(1, Body("Targets/Courier"))},
        {2, "KilledWalking", ShootAt(2, Body("Targets/Spotter"))},
        {2, "ReachesTheCar", "", false},
        // Once he has stopped for the hand-over.
        {3, "BodyShotOnTheManInBlue", "wait 10\n" + ShootAt(3, Body("Targets/Blue"))},
        {4, "InnocentKilled", ShootAt(4, Body("Innocents/ManB"))},
        {5, "BodyShotDestroysTheChip", "wait 12\n" + ShootAt(5, Body("Targets/Courier"))},
        {6, "TimeRunsOut", "", false},
        {7, "ThreeKillsAreNotMoreThan300",
         ShootAt(7, "Targets/Gangster1/mixamorig:Head") + ShootAt(7, "Targets/Gangster2/mixamorig:Head") +
             ShootAt(7, "Targets/Gangster3/mixamorig:Head"),
         false},
        {8, "MissedTheOneBullet", ShootAt(8, "Scenery/ShopRow")},
        {8, "KilledWalking", ShootAt(8, "Targets/Courier/mixamorig:Head")},
        {9, "ReachesTheVan", "", false},
        {10, "SixMisses", sixMisses},
        {11, "BodyShotOnTheSecond", ShootAt(11, "Targets/HitmanA/mixamorig:Head") + ShootAt(11, Body("Targets/HitmanB"))},
        {12, "TheBossHides", "", false},
        {12, "BodyShotOnTheBoss", ShootAt(12, Body("Targets/Boss"))},
        {13, "TheBombIsPlanted", "", false},
        {14, "InnocentKilled", ShootAt(14, Body("Innocents/Baker"))},
    };
}

class ArcadeLosingTest : public ::testing::TestWithParam<LosingCase> {};

TEST_P(ArcadeLosingTest, TheMissionIsLostByItsOwnRule) {
    const LosingCase& c = GetParam();
    FlowRun run;
    run.options.mission = "arcade:" + std::to_string(c.mission);
    const std::string script = "wait 1.2\ntap HUD/BriefingPanel/StartBtn\n"
                               "until active path=HUD/ControllerPanel value=true within 5\nwait 1\n"
                               "slider HUD/ControllerPanel/ZoomSlider -10\nwait 1\n" +
                               c.moves + (c.lostByShot ? "wait 20\n" : "until result within 120\nwait 4\n");
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    const auto results = run.Events("result");
    ASSERT_FALSE(results.empty()) << run.Dump();
    EXPECT_EQ(FieldText(*results.front(), "value"), "lost") << run.Dump();
    EXPECT_TRUE(run.Events("result", {{"value", "won"}}).empty()) << "a lost mission is not won after";
    EXPECT_EQ(run.Store()->GetInt("level_complete_arcade"), c.mission - 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, ArcadeLosingTest, ::testing::ValuesIn(LosingCases()),
                         [](const ::testing::TestParamInfo<LosingCase>& info) {
                             return "Arcade" + std::to_string(info.param.mission) + "_" + info.param.how;
                         });

}  // namespace
}  // namespace sniper::test
