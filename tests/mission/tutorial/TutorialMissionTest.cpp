// The first-run tutorial from end to end: a new player's first launch, the tutorial put in
// and started by itself, then zoom, aim at the hacker's head and fire: he falls and the
// mission is won.
#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/tutorial/TutorialFixture.h"
#include "platform/scene/SceneManager.h"

namespace sniper::test {
namespace {

class TutorialMissionTest : public TutorialTest {
protected:
    DamageManager* hacker() {
        GameObject* go = Find("Level_tutorial(Clone)/Targets/Hacker");
        return go ? go->GetComponent<DamageManager>() : nullptr;
    }
};

TEST_F(TutorialMissionTest, ANewPlayersFirstLaunchPlaysTheTutorialMission) {
    // The splash sends a fresh install into the mission scene after 2 + 7 seconds.
    LoadScene("Splash");
    Advance(9.5f);
    EXPECT_EQ(Scenes().activeSceneName(), "MyLevels");
    ASSERT_NE(Find("Level_tutorial(Clone)"), nullptr);
    ASSERT_NE(hacker(), nullptr);
    EXPECT_EQ(hacker()->hp, 50);
    EXPECT_EQ(Prefs().GetInt(keys::GameStates), 0);
}

TEST_F(TutorialMissionTest, ZoomAimAtTheHeadAndFireKillsTheHackerAndWinsTheTutorial) {
    StartTutorial();
    ASSERT_NE(hacker(), nullptr);
    ASSERT_NE(EnemyCounter::instance, nullptr);
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), 1);
    EXPECT_TRUE(GameStat::instance->tutorial);

    // Zoom.
    Advance(0.6f);
    ASSERT_TRUE(Shown("HUD/ControllerPanel"));
    ASSERT_TRUE(Input::SetValue(Find(kSlider), -15.0f));
    Advance(0.3f);
    EXPECT_TRUE(Shown("HUD/SniperScope"));
    ASSERT_TRUE(FireStepShown());

    // Aim at the head and fire.
    AimAt(kHead);
    Frames(2);
    ASSERT_TRUE(Input::Press(Find(kFireBtn)));
    Frames(3);
    Input::Release(Find(kFireBtn));

    // The only target makes it the decisive shot: the bullet camera flies it in slow
    // motion, the bullet kills him, and the mission is won.
    for (int frame = 0; frame < 60 * 20 && trace.Count("result", {{"value", "won"}}) == 0; ++frame) Frames(1);
    EXPECT_EQ(trace.Count("timescale", {{"value", "0.2"}}), 1u) << "the slow-motion bullet";
    EXPECT_TRUE(hacker()->death_bool);
    EXPECT_LE(hacker()->hp, 0);
    EXPECT_EQ(Prefs().GetInt(keys::head_shot_score), 20);
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), 0);
    EXPECT_TRUE(GameStat::instance->isLevelWin);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 1u);
    EXPECT_EQ(Prefs().GetInt(keys::tutorial_level), 1);
    Advance(1.5f);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 1000 + 20);
    // The panel's entrance starts the rows: reward first, then body shots, head shots, total.
    EXPECT_TRUE(Shown("HUD/CompletePanel/Rows/MissionRewardRow"));
    Advance(1.6f);
    for (const char* row : {"BodyShotRow", "HeadShotRow", "TotalRow"})
        EXPECT_TRUE(Shown(std::string("HUD/CompletePanel/Rows/") + row)) << row;
}

TEST_F(TutorialMissionTest, AMissedShotLeavesTheHackerStandingAndTheMissionOpen) {
    StartTutorial();
    Advance(0.6f);
    ASSERT_TRUE(Input::SetValue(Find(kSlider), -15.0f));
    Advance(0.3f);
    ASSERT_TRUE(FireStepShown());
    ASSERT_TRUE(Input::Press(Find(kFireBtn)));  // the view is still down the street
    Frames(3);
    Input::Release(Find(kFireBtn));
    Advance(4.0f);
    EXPECT_FALSE(hacker()->death_bool);
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), 1);
    EXPECT_FALSE(GameStat::instance->isLevelWin);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 0u);
}

}  // namespace
}  // namespace sniper::test
