// A career through the menu, as `sniper play` plays it from a fresh install: the tutorial,
// then the menu walked by the automatic player's taps from the main menu to the first
// mission and back to the second. (About fifty seconds of play: the shortest road that
// crosses the tutorial, every screen of the menu and one mission.)
#include <algorithm>

#include <gtest/gtest.h>

#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

// From a fresh install: the tutorial, the menu's first road, the first mission, and back
// to the level selection for the second.
constexpr const char* kCareer =
    "auto career\n"
    "until pref key=level_num value=1 within 120\n"
    "until click path=Canvas/LevelSelection/Bottom/PlayButton within 10\n"
    "wait 0.5\n";

class CareerFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(run.Play(kCareer), app::kRunOk) << run.errors() << run.Dump();
    }
    int Click(const std::string& path, int from) { return run.IndexOf("click", {{"path", path}}, from); }
    FlowRun run;
};

TEST_F(CareerFlowTest, AfterTheTutorialTheMenusOwnButtonsLeadToTheFirstMissionAndBackToTheSecond) {
    const int tutorialWon = run.IndexOf("result", {{"value", "won"}});
    const int menu = run.IndexOf("scene", {{"name", "Menu Scene"}}, tutorialWon);
    const int play = Click("Canvas/MainMenuPanel/PlayButton", menu);
    const int equip = Click("Canvas/GunSelection/SelectionView/EquipButton", play);
    const int mode = Click("Canvas/ModeSelection/Panels/CampaignPanel/Play", equip);
    const int mission = Click("Canvas/LevelSelection/Bottom/PlayButton", mode);
    const int scene = run.IndexOf("scene", {{"name", "MyLevels"}}, mission);
    const int won = run.IndexOf("result", {{"value", "won"}}, scene);
    const int progress = run.IndexOf("pref", {{"key", "level_complete"}, {"value", "1"}}, won);
    const int back = run.IndexOf("scene", {{"name", "Menu Scene"}}, progress);
    const int next = Click("Canvas/LevelSelection/Bottom/PlayButton", back);
    EXPECT_GE(tutorialWon, 0) << run.Dump();
    EXPECT_GT(menu, tutorialWon);
    EXPECT_GT(play, menu);
    EXPECT_GT(equip, play);
    EXPECT_GT(mode, equip);
    EXPECT_GT(mission, mode);
    EXPECT_GT(scene, mission);
    EXPECT_GT(won, scene);
    EXPECT_GT(progress, won);
    EXPECT_GT(back, progress) << "Next returns to the menu's level selection";
    EXPECT_GT(next, back) << "and the second mission is played from there";
    // No tap before the menu had been seen for a moment.
    ASSERT_GE(play, 0);
    EXPECT_GE(run.trace()[play]["time"].get<double>() - run.trace()[menu]["time"].get<double>(), 0.9);

    auto store = run.Store();
    EXPECT_EQ(store->GetInt("level_complete"), 1);
    EXPECT_EQ(store->GetInt("level_num"), 1);
    EXPECT_GT(store->GetInt("bc_coins"), 0);
}

// A career that has finished the campaign, brave heart and arcade: the last arcade mission
// won, it leaves the finished arcade list for the mode selection and goes on to the zombie
// game, rather than replaying the last mission.
TEST(FinishedCareerFlowTest, OnceEveryModeIsFinishedTheCareerMovesOnToTheZombieGame) {
    FlowRun run;
    run.options.mission = "arcade:14";
    run.options.career = true;
    const char* script =
        "pref level_complete int 34\n"
        "pref AllLevel_Completed_campain int 2\n"
        "pref level_complete_brave int 6\n"
        "pref AllLevel_Completed_brave int 2\n"
        "pref mode_brave_heart_lock int 1\n"
        "pref mode_arcade_lock int 1\n"
        "until scene name=AirportAbandonednight within 120\n"
        "wait 2\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    const auto lines = run.AutoLines();
    const auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_EQ(count("mission start: ARCADE 14 (Targets: The six occupiers), 6 targets"), 1) << "not played again";
    EXPECT_EQ(run.Events("result", {{"value", "won"}}).size(), 1u);
    EXPECT_LT(at("menu: close the finished-mode news"), at("menu: choose another mode"));
    EXPECT_LT(at("menu: choose another mode"), at("menu: play the mode"));
    EXPECT_LT(at("menu: play the mode"), static_cast<long>(lines.size())) << run.Dump();
    EXPECT_EQ(count("menu: upgrade the gun for the mission"), 0) << "nothing bought for a mission left behind";
    const int menu = run.IndexOf("scene", {{"name", "Menu Scene"}});
    const int zombie = run.IndexOf("click", {{"path", "Canvas/ModeSelection/Panels/ZombiePanel/Play"}}, menu);
    EXPECT_GT(zombie, menu);
    EXPECT_GT(run.IndexOf("scene", {{"name", "AirportAbandonednight"}}, zombie), zombie);
}

}  // namespace
}  // namespace sniper::test
