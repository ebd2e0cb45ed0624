// The mission HUD's opening sequence on the mission scene: the briefing texts, the target
// counter, the actors' freeze, the start sound and "levelstart"; the tutorial's fixed
// briefing; the typed description on high-tier devices; the start of play.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "mission/LevelData.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/Time.h"

namespace sniper::test {
namespace {

using HudOpeningTest = HudFixture;

TEST_F(HudOpeningTest, TheOpeningShowsTheBriefingArmsTheCounterThenStartsTheMission) {
    Player(0, 3, 3);
    Scene();
    Mission(3);
    Advance(1.0f);

    // 0.1 s: the mission's own texts and its target count.
    const double applied = FirstTime("text", {{"path", "HUD/BriefingPanel/MissionNumberTxt"}, {"value", "MISSION 4"}});
    EXPECT_NEAR(applied, 0.1, 0.03);
    EXPECT_EQ(trace.Count("text", {{"path", "HUD/BriefingPanel/ShortBriefing"}, {"value", "Stop the deal"}}), 1u);
    EXPECT_EQ(trace.Count("text", {{"path", "HUD/TargetText"}, {"value", "Target: the courier"}}), 1u);
    EXPECT_EQ(trace.Count("text", {{"path", "HUD/TargetCounter/KilledEnemies"}, {"value", "3"}}), 1u);
    EXPECT_NEAR(FirstTime("text", {{"path", "HUD/TargetCounter/TotalEnemies"}, {"value", "/ 3"}}), applied, 0.001);
    EXPECT_EQ(trace.Count("active", {{"path", "HUD/TargetText"}, {"value", "true"}}), 1u);
    EXPECT_TRUE(EnemyCounter::instance->enemyCheck);
    EXPECT_EQ(Hud().currentLevelData.get(), Find("/Mission")->GetComponent<LevelData>());

    // 0.6 s: the level-start cue and the start event.
    auto starts = trace.Find("sound", {{"source", "HUD/Sounds"}});
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->FieldText("clip").rfind("level_start_", 0), 0u);
    EXPECT_NEAR(starts[0]->time, 0.6, 0.03);
    // The actors' freeze for the briefing: the mission's objects are switched off.
    EXPECT_FALSE(Find("/Mission/Props")->activeSelf());
    EXPECT_EQ(LevelStartsSent(), 1u);
    // A low-tier device shows the description whole.
    EXPECT_EQ(TextAt("HUD/BriefingPanel/DetailBriefing")->text(), "The courier <color=#ff0000>must</color> not leave");
    EXPECT_FALSE(Shown("HUD/ControllerPanel"));
    EXPECT_FALSE(Shown("HUD/ControllerPanel/PauseBtn"));
}

TEST_F(HudOpeningTest, TheTutorialBriefsItsOneTargetAndShowsItsObjectiveForFiveSeconds) {
    Scene();  // a fresh install: "GameStates" is 0
    Advance(1.0f);

    EXPECT_EQ(TextAt("HUD/BriefingPanel/MissionNumberTxt")->text(), "Tutorial");
    EXPECT_EQ(TextAt("HUD/BriefingPanel/ShortBriefing")->text(), "Lets Start the bloodshed");
    EXPECT_EQ(TextAt("HUD/BriefingPanel/DetailBriefing")->text(),
              "The hacker is placing a chip in traffic camera control system, stop him");
    EXPECT_EQ(TextAt("HUD/TargetText")->text(), "Target: Guy standing with the traffic pole");
    EXPECT_EQ(TextAt("HUD/TargetCounter/TotalEnemies")->text(), "/ 1");
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), 1);
    EXPECT_TRUE(Shown("HUD/TutorialObjective"));

    Advance(4.5f);
    EXPECT_FALSE(Shown("HUD/TutorialObjective"));
    EXPECT_NEAR(FirstTime("active", {{"path", "HUD/TutorialObjective"}, {"value", "false"}}), 5.1, 0.05);
}

TEST_F(HudOpeningTest, AHighTierDeviceTypesTheDescriptionWhileTheBriefingVoicePlays) {
    _ads_manager::deviceCalliber = DeviceCalliber::highDevice;
    Player(0, 3, 3);
    Scene();
    Mission(3);
    Advance(0.2f);

    auto* voice = Find("HUD/Sounds/MissionDespSound")->GetComponent<AudioSource>();
    EXPECT_TRUE(voice->isPlaying());
    Text* detail = TextAt("HUD/BriefingPanel/DetailBriefing");
    EXPECT_LT(detail->text().size(), 12u);  // typing has only begun

    Advance(3.0f);
    const std::string red = "<color=#ff0000>";
    EXPECT_EQ(detail->text(),
              "The courier " + red + "m</color>" + red + "u</color>" + red + "s</color>" + red + "t</color> not leave");
    EXPECT_FALSE(voice->isPlaying());
    // Each letter of the coloured word was its own step.
    EXPECT_EQ(trace.Count("text", {{"path", "HUD/BriefingPanel/DetailBriefing"},
                                   {"value", "The courier " + red + "m</color>"}}),
              1u);
}

TEST_F(HudOpeningTest, LateCampaignMissionsStartPlayByThemselves) {
    Player(0, 35, 35);
    Scene();
    Mission(2);
    Frames(1);
    EXPECT_FALSE(Shown("HUD/BriefingPanel"));

    Advance(4.0f);
    EXPECT_FALSE(Shown("HUD/ControllerPanel/PauseBtn"));
    Advance(0.4f);  // 4.2 s: play begins, the pause button comes up, the controls after 0.5 s
    EXPECT_TRUE(Find("HUD/ControllerPanel/PauseBtn")->activeSelf());
    EXPECT_FALSE(Shown("HUD/ControllerPanel"));
    Advance(0.6f);
    EXPECT_TRUE(Shown("HUD/ControllerPanel"));
    EXPECT_TRUE(Shown("HUD/ControllerPanel/PauseBtn"));
}

TEST_F(HudOpeningTest, StartingPlayHidesTheBriefingStartsTheActorsAndShowsTheControlsHalfASecondLater) {
    Player(0, 3, 3);
    Scene();
    Mission(3);
    Advance(2.5f);
    engine.SetTimeScale(0.0f);  // a mission that freezes behind its briefing

    ASSERT_TRUE(Tap("HUD/BriefingPanel/StartBtn"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Find("HUD/BriefingPanel")->activeSelf());
    EXPECT_EQ(trace.Count("sound", {{"source", "HUD/Sounds/StartSoundEffect"}}), 1u);
    EXPECT_EQ(AnalyticScript::totalTimeTakenByLevel, 2);
    EXPECT_FALSE(Find("/Mission/Props")->activeSelf());
    Advance(0.4f);
    EXPECT_FALSE(Shown("HUD/ControllerPanel"));
    Advance(0.2f);
    // Half a second on, the mission wakes and the controls come up.
    EXPECT_TRUE(Find("/Mission/Props")->activeSelf());
    EXPECT_TRUE(Shown("HUD/ControllerPanel"));
    EXPECT_TRUE(Shown("HUD/ControllerPanel/PauseBtn"));
}

// A thumb quicker than the opening step: start is pressed before the briefing has frozen
// the actors. They wake with play and stay awake; the opening still sounds its cue.
TEST_F(HudOpeningTest, AStartPressedBeforeTheOpeningStepLeavesTheActorsAwake) {
    Player(0, 3, 3);
    Scene();
    Mission(3);
    Advance(0.2f);
    ASSERT_TRUE(Tap("HUD/BriefingPanel/StartBtn"));
    Advance(3.0f);

    EXPECT_TRUE(Find("/Mission/Props")->activeSelf()) << "the briefing froze the mission after play began";
    EXPECT_EQ(trace.Count("sound", {{"source", "HUD/Sounds"}}), 1u) << "the level-start cue";
    EXPECT_EQ(LevelStartsSent(), 1u);
    EXPECT_TRUE(Shown("HUD/ControllerPanel"));
}

}  // namespace
}  // namespace sniper::test
