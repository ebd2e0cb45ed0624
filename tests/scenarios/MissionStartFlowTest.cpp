// `sniper run --mission MODE:N` with the automatic player: the store and mode as a player's
// menu choice leaves them, the briefing, the win and Next; numbers outside a mode; and
// every campaign mission the content has, won.
#include <algorithm>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "core/mode_selection_script.h"
#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

// A win is proven by order in the trace. IndexOf gives an event's position, or -1 when there is
// none, and most searches start at an earlier step's position, so a click or result from before
// the start button doesn't count.
TEST(MissionStartFlowTest, AnArcadeMissionStartsWithTheStoreOfAPlayerWhoChoseItAndIsWon) {
    FlowRun run;
    run.options.contentDir = ContentWith(run.scratch, {fs::path(SNIPER_SCENARIO_DATA_DIR) / "Level_arcade_1.yaml"});
    run.options.mission = "arcade:1";
    run.options.autoPlayer = true;
    // The script only waits. The automatic player makes the moves, so reaching the menu within 60
    // already needs the mission finished and Next pressed.
    ASSERT_EQ(run.Play("until scene name=Menu Scene within 60\n"), app::kRunOk) << run.errors() << run.Dump();

    const auto scenes = run.Events("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(FieldText(*scenes.front(), "name"), "MyLevels") << "no splash";
    const int start = run.IndexOf("click", {{"path", "HUD/BriefingPanel/StartBtn"}});
    const int slow = run.IndexOf("timescale", {{"value", "0.2"}}, start);
    const int won = run.IndexOf("result", {{"value", "won"}}, start);
    EXPECT_GE(start, 0) << "the briefing's start button is pressed";
    EXPECT_GT(won, start);
    EXPECT_GT(run.IndexOf("click", {{"path", "HUD/CompletePanel/Buttons/NextButton"}}, won), won);
    // The slow motion is optional here: without it the index is -1 and the order check is skipped.
    // The tutorial's flow test does require it.
    if (slow >= 0) {
        EXPECT_LT(slow, won) << "the last of the two falls to the decisive shot";
    }

    EXPECT_EQ(run.Events("analytics", {{"name", "Level_Complete_1_arcade"}}).size(), 1u);
    EXPECT_TRUE(run.Events("analytics", {{"name", "Level_tutorial_complete"}}).empty())
        << "the tutorial's panel was seen long ago by a player who chose an arcade mission";

    const auto lines = run.AutoLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "kill GuardA"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "kill GuardB"), lines.end());

    auto store = run.Store();
    EXPECT_EQ(store->GetInt("GameStates"), 2) << "1 after the tutorial, +1 on the complete panel";
    EXPECT_EQ(store->GetInt("tutorial_level"), 1);
    EXPECT_EQ(store->GetInt("mode_arcade_lock"), 1);
    // The chosen mission is stored counting from zero, so arcade 1 is 0, while
    // level_complete_arcade below has moved on to 1.
    EXPECT_EQ(store->GetInt("level_num_arcade"), 0);
    EXPECT_EQ(store->GetInt("level_complete_arcade"), 1) << "the newest arcade mission was won";
    EXPECT_EQ(store->GetInt("OneTimeWork"), 1);
    EXPECT_GT(store->GetInt("bc_coins"), 0);
}

TEST(MissionStartFlowTest, TheAdFacadeIsThereWithTheDeviceTierOfTheMemory) {
    // One memory size for each expected quality level. The exact limits between the levels are not
    // pinned by these values.
    struct Case {
        int memoryMb;
        const char* level;
    } cases[] = {{2999, "0"}, {4000, "1"}, {8000, "2"}};
    for (const auto& c : cases) {
        // A new run for each size keeps the traces apart, so the count of one "quality" event
        // below is per run and not a sum over the sizes.
        FlowRun run;
        run.options.contentDir = ContentWith(run.scratch, {fs::path(SNIPER_SCENARIO_DATA_DIR) / "Level_arcade_1.yaml"});
        run.options.mission = "arcade:1";
        run.options.memoryMb = c.memoryMb;
        ASSERT_EQ(run.Play("wait 0.5\n"), app::kRunOk) << run.errors();
        EXPECT_NE(run.First("quality", {{"level", c.level}}), nullptr) << c.memoryMb << " MB\n" << run.Dump();
        EXPECT_EQ(run.Events("quality").size(), 1u) << "one facade for the run";
    }
}

// Three tries make three losses but only two Restart clicks, because the third loss ends in giving
// up. The counts 3, 2 and 3 below must change together if the number of tries does.
TEST(MissionStartFlowTest, AFailedMissionIsRestartedTwiceThenGivenUp) {
    FlowRun run;
    run.options.contentDir = ContentWith(run.scratch, {fs::path(SNIPER_SCENARIO_DATA_DIR) / "Level_arcade_2.yaml"});
    run.options.mission = "arcade:2";
    run.options.autoPlayer = true;
    // The script is empty and has no wait of its own, so the length is set here. It has to leave
    // room for three whole tries.
    run.options.forSeconds = 30;
    ASSERT_EQ(run.Play(""), app::kRunOk) << run.errors();

    EXPECT_EQ(run.Events("result", {{"value", "lost"}}).size(), 3u) << run.Dump();
    EXPECT_EQ(run.Events("result", {{"value", "won"}}).size(), 0u);
    EXPECT_EQ(run.Events("click", {{"path", "HUD/FailPanel/Buttons/Restart"}}).size(), 2u);
    EXPECT_EQ(run.Events("scene", {{"name", "MyLevels"}}).size(), 3u) << "the mission and two restarts";
    const auto lines = run.AutoLines();
    // The count is of whole lines, so a change in the wording of the fail reason or the briefing
    // breaks these two checks even when the restarts still work.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "result: lost (ONE BULLET WAS ALL YOU HAD.)"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "mission start: Arcade 2 (Targets: the two gunmen, one bullet), 2 targets"), 3)
        << "each try is played from its start";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "giving up after 3 tries"), lines.end());
}

// Two kinds of refusal: the first four numbers lie just past the end of their mode, as 36 does in
// a campaign of 35, and are bad input. Arcade 14 is a valid number whose template is gone, which
// is a content error with its own code.
TEST(MissionStartFlowTest, AMissionOutsideTheModeOrMissingFromTheContentIsRefused) {
    struct Case {
        const char* mission;
        int code;
        const char* says;
    } cases[] = {
        {"campaign:36", app::kRunBadInput, "campaign has missions 1 to 35, not 36"},
        {"arcade:15", app::kRunBadInput, "arcade has missions 1 to 14, not 15"},
        {"brave:8", app::kRunBadInput, "brave has missions 1 to 7, not 8"},
        {"zombie:2", app::kRunBadInput, "zombie has only mission 1, not 2"},
        {"arcade:14", app::kRunContentError, "no template \"Level_arcade_14\""},
    };
    for (const auto& c : cases) {
        FlowRun run;
        // The expected code also decides the setup: a new case with kRunContentError gets its
        // content without arcade mission 14, whatever mission it names.
        if (c.code == app::kRunContentError) {  // the game's content without that mission
            run.options.contentDir = ContentWith(run.scratch, {});
            // The template is removed from the run's copy, so the content the other tests use
            // stays whole. fs::remove just returns false if the file is not there.
            fs::remove(run.options.contentDir / "templates" / "arcade" / "Level_arcade_14.yaml");
        }
        run.options.mission = c.mission;
        run.options.autoPlayer = true;
        // EXPECT and not ASSERT, so one wrong case doesn't hide the results of those after it.
        EXPECT_EQ(run.Play(""), c.code) << c.mission;
        EXPECT_NE(run.errors().find(c.says), std::string::npos) << run.errors();
        EXPECT_TRUE(run.Events("scene").empty()) << c.mission << ": nothing loads";
        EXPECT_FALSE(run.Store()->HasKey("GameStates")) << c.mission << ": nothing is written";
    }
}

/// The campaign missions the content has: content/templates/campaign/Level_N.yaml (or
/// Level_N_new.yaml, a mission whose template keeps its own name).
std::vector<int> CampaignMissions() {
    // Collects the number in each matching file name. A number may come from one file only:
    // Level_7.yaml beside Level_7_new.yaml would list 7 twice, and the suite's test names, built
    // from the numbers, have to be unique.
    std::vector<int> numbers;
    const fs::path dir = fs::path(SNIPER_CONTENT_DIR) / "templates" / "campaign";
    // With an error code, a directory that can't be opened gives an empty loop instead of an
    // exception, and so an empty list.
    std::error_code ec;
    const std::regex name(R"(Level_(\d+)(_new)?\.yaml)");
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::smatch m;
        // Kept in a named string because the match results point into it; regex_match does not
        // accept a temporary here.
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) numbers.push_back(std::stoi(m[1]));
    }
    // Directory order is unspecified. Sorting the numbers, not the names, puts 2 before 10 and
    // keeps the cases in the same order everywhere.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// One case per campaign mission the content has, so new missions are picked up as they land.
class CampaignMissionTest : public ::testing::TestWithParam<int> {};
// GoogleTest reports a parameterized suite without cases as a failure. This allows it, for content
// that has no campaign templates.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CampaignMissionTest);

TEST_P(CampaignMissionTest, TheAutomaticPlayerWinsIt) {
    const int n = GetParam();
    FlowRun run;
    run.options.mission = "campaign:" + std::to_string(n);
    run.options.autoPlayer = true;
    // The wait ends at a win or a loss alike, so the value is checked separately below. It is the
    // first result that must be "won"; a win after a restart would not pass.
    ASSERT_EQ(run.Play("until result within 240\nwait 0.1\n"), app::kRunOk) << run.errors() << run.Dump();
    const auto results = run.Events("result");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(FieldText(*results.front(), "value"), "won") << run.Dump();
    // Stored counting from zero: mission 17 leaves 16.
    EXPECT_EQ(run.Store()->GetInt("level_num"), n - 1);
    EXPECT_EQ(mode_selection_script::game_mode_number, mode_selection_script::kCampaign);
}

// Cases are named after the mission, such as Level_17, and not after their position in the list,
// so a name keeps its meaning when missions are added.
INSTANTIATE_TEST_SUITE_P(Content, CampaignMissionTest, ::testing::ValuesIn(CampaignMissions()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param); });

}  // namespace
}  // namespace sniper::test
