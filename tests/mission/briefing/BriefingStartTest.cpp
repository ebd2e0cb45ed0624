// The start of a mission scene: which mission is put in, where the player stands, the
// tutorial's own start, the split-screen briefings and the briefing's end.
#include <gtest/gtest.h>

#include "mission/briefing/MissionSceneFixture.h"
#include "mission/TutorialLevel.h"
#include "mission/UIManager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/RenderSettings.h"
#include "platform/time/Time.h"

namespace sniper::test {
namespace {

class BriefingStartTest : public MissionSceneTest {
protected:
    bool Active(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go && go->activeInHierarchy();
    }
    Camera* briefingCamera() { return Find("BriefingCamera")->GetComponent<Camera>(); }
};

TEST_F(BriefingStartTest, AFirstLaunchPutsTheTutorialMissionInWithNoBriefingToRead) {
    PrepareFirstLaunch();
    StartScene();

    ASSERT_NE(briefing(), nullptr);
    ASSERT_NE(mission(), nullptr);
    EXPECT_EQ(mission()->name(), "Level_tutorial(Clone)");
    EXPECT_EQ(Find("Level_tutorial(Clone)"), mission());
    EXPECT_TRUE(briefing()->briefing_bool);
    EXPECT_FALSE(Active("HUD/BriefingPanel"));
    // The HUD's buttons that make no sense before the first mission is won are hidden.
    EXPECT_FALSE(Active("HUD/TopBar/MoneyButton"));

    // The player stands at the mission's start point, still switched off.
    const Transform* start = mission()->transform()->GetChild(mission_briefing_script::kPlayerStartChild);
    GameObject* player = Find("Player");
    EXPECT_FALSE(player->activeSelf());
    EXPECT_NEAR(glm::length(player->transform()->position() - start->position()), 0.0f, 1e-4f);
}

TEST_F(BriefingStartTest, TheTutorialStartsPlayByItselfTwoAndAHalfSecondsIn) {
    PrepareFirstLaunch();
    StartScene();
    Advance(2.3f);
    EXPECT_TRUE(briefing()->briefing_bool);
    EXPECT_FALSE(Active("Player"));
    EXPECT_TRUE(Active("BriefingCamera"));

    Advance(0.3f);
    EXPECT_FALSE(briefing()->briefing_bool);
    EXPECT_TRUE(Active("Player"));
    EXPECT_TRUE(Active("Player/Main Camera/GunViewCamera"));
    EXPECT_FALSE(Active("BriefingCamera"));
    EXPECT_FALSE(Active("HUD/BriefingPanel"));
    // The tutorial has no pause button; its guided sequence is switched on.
    EXPECT_FALSE(Active("HUD/ControllerPanel/PauseBtn"));
    auto* lesson = Find("TutorialCanvas")->GetComponent<TutorialLevel>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(lesson->IsEnabled());

    Advance(0.6f);
    EXPECT_TRUE(Active("HUD/ControllerPanel"));
}

TEST_F(BriefingStartTest, AReturningPlayerReadsTheBriefingUntilStartIsPressed) {
    PrepareMission(0, 0);
    StartScene();
    // The first campaign mission is put in by its name.
    ASSERT_NE(mission(), nullptr);
    EXPECT_EQ(mission()->name(), "Level_1(Clone)");
    Advance(5.0f);
    EXPECT_TRUE(briefing()->briefing_bool);
    EXPECT_TRUE(Active("HUD/BriefingPanel"));
    EXPECT_FALSE(Active("Player"));
    EXPECT_TRUE(Find("HUD/TopBar/MoneyButton")->activeSelf());  // kept after the tutorial

    UIManager::instance->StartBtnBriefingPanel();
    Frames(1);
    EXPECT_FALSE(briefing()->briefing_bool);
    EXPECT_TRUE(Active("Player"));
    EXPECT_FALSE(Active("BriefingCamera"));
    EXPECT_TRUE(Find("HUD/ControllerPanel/PauseBtn")->activeSelf());
    EXPECT_FALSE(Find("TutorialCanvas")->GetComponent<TutorialLevel>()->IsEnabled());
}

TEST_F(BriefingStartTest, TheBraveHeartSceneBriefsItsSelectedMission) {
    PrepareMission(2, 3);
    StartScene("MyLevelsairport");
    ASSERT_NE(briefing(), nullptr);
    ASSERT_NE(mission(), nullptr);
    EXPECT_EQ(mission()->name(), "Level_brave_4(Clone)");
    EXPECT_TRUE(briefing()->briefing_bool);
    Advance(1.0f);
    UIManager::instance->StartBtnBriefingPanel();
    EXPECT_FALSE(briefing()->briefing_bool);
    EXPECT_FALSE(Active("BriefingCamera"));
}

TEST_F(BriefingStartTest, TheLastCampaignMissionsStartWithoutABriefing) {
    PrepareMission(0, 35);
    StartScene();
    Advance(4.0f);
    EXPECT_FALSE(Active("HUD/BriefingPanel"));
    EXPECT_FALSE(Active("Player"));
    Advance(0.3f);
    EXPECT_TRUE(Active("Player"));
    EXPECT_FALSE(briefing()->briefing_bool);
}

struct SplitCase {
    int mode;
    int levelNum;  // the campaign key, read in both campaign and arcade
    bool split;
};

class SplitScreenTest : public BriefingStartTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitScreenTest, CampaignAndArcadeMissionsTwelveAndFortyOneBriefOnASplitScreen) {
    const SplitCase c = GetParam();
    PrepareMission(c.mode, 0);
    Prefs().SetInt(keys::level_num, c.levelNum);
    StartScene();
    EXPECT_EQ(Find("HUD/SplitScreenImg")->activeSelf(), c.split);
    const ViewportRect expected = c.split ? ViewportRect{-0.5f, 0.0f, 1.0f, 1.0f} : ViewportRect{};
    EXPECT_EQ(briefingCamera()->rect, expected);
    if (c.split) {
        // The briefing's end takes the split image away with the briefing camera.
        UIManager::instance->StartBtnBriefingPanel();
        EXPECT_FALSE(Find("HUD/SplitScreenImg")->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, SplitScreenTest,
                         ::testing::Values(SplitCase{0, 12, true}, SplitCase{0, 41, true}, SplitCase{1, 12, true},
                                           SplitCase{0, 11, false}, SplitCase{0, 13, false},
                                           SplitCase{2, 12, false}));

TEST_F(BriefingStartTest, ReflectionsStayOnlyOnHighTierDevices) {
    for (DeviceCalliber tier : {DeviceCalliber::lowDevice, DeviceCalliber::midDevice, DeviceCalliber::highDevice}) {
        _ads_manager::deviceCalliber = tier;
        PrepareFirstLaunch();
        LoadScene("MyLevels");
        RenderSettings::Current().customReflection = "sky_reflection";
        Frames(1);
        EXPECT_EQ(RenderSettings::Current().customReflection.empty(), tier != DeviceCalliber::highDevice)
            << static_cast<int>(tier);
    }
}

// --- choosing the mission ----------------------------------------------------------------

TEST(BriefingTemplateNames, EachModeNamesItsMissionsFromOne) {
    using M = mission_briefing_script;
    EXPECT_EQ(M::LevelTemplateName(0, 0), "Level_1");
    EXPECT_EQ(M::LevelTemplateName(0, 34), "Level_35");
    EXPECT_EQ(M::LevelTemplateName(1, 13), "Level_arcade_14");
    EXPECT_EQ(M::LevelTemplateName(2, 6), "Level_brave_7");
    EXPECT_EQ(M::LevelTemplateName(3, 0), "Level_zombie_1");
    EXPECT_EQ(M::LevelTemplateName(4, 0), "");
    EXPECT_EQ(M::LevelTemplateName(0, -1), "");
}

struct ChoiceCase {
    int mode;
    int index;
    bool putIn;  // the designer array has an entry there
};

class MissionChoiceTest : public MissionSceneTest, public ::testing::WithParamInterface<ChoiceCase> {};

// A briefing whose arrays list the tutorial mission once per mode.
constexpr const char* kBriefingYaml = R"(
name: Briefing
children:
  - name: Rig
components:
  - mission_briefing_script:
      player: Briefing/Rig
      Levels: [Level_tutorial]
      Levels_arcade: [Level_tutorial]
      Levels_brave: [Level_tutorial]
      Levels_zombie: [Level_tutorial]
)";

TEST_P(MissionChoiceTest, TheModesSelectedIndexPicksTheMissionAndAMissingOneLeavesNone) {
    const ChoiceCase c = GetParam();
    PrepareMission(c.mode, c.index);
    Load(kBriefingYaml);
    Frames(1);
    ASSERT_NE(briefing(), nullptr);
    EXPECT_EQ(mission() != nullptr, c.putIn);
    if (c.putIn) {
        EXPECT_EQ(briefing()->val, c.index);
        EXPECT_EQ(mission()->name(), "Level_tutorial(Clone)");
        const Transform* start = mission()->transform()->GetChild(mission_briefing_script::kPlayerStartChild);
        EXPECT_NEAR(glm::length(Find("Briefing/Rig")->transform()->position() - start->position()), 0.0f, 1e-4f);
    }
    EXPECT_TRUE(briefing()->briefing_bool);
}

INSTANTIATE_TEST_SUITE_P(Modes, MissionChoiceTest,
                         ::testing::Values(ChoiceCase{0, 0, true}, ChoiceCase{1, 0, true}, ChoiceCase{2, 0, true},
                                           ChoiceCase{3, 0, true}, ChoiceCase{0, 99, false}, ChoiceCase{2, 7, false},
                                           ChoiceCase{1, -1, false}));

TEST_F(MissionSceneTest, ABriefingWithoutAHudOrAMissionStillStartsTheTutorialClock) {
    // A bare briefing (no HUD, no tutorial template listed, none in the scene) must not
    // fall over: it finds the tutorial by name and its start of play does nothing more.
    PrepareFirstLaunch();
    Load("name: Briefing\ncomponents:\n  - mission_briefing_script: {}\n");
    Frames(1);
    ASSERT_NE(mission(), nullptr);
    EXPECT_EQ(mission()->name(), "Level_tutorial(Clone)");
    Advance(3.0f);
    EXPECT_FALSE(briefing()->briefing_bool);
}

}  // namespace
}  // namespace sniper::test
