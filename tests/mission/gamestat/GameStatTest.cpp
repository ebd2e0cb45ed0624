/*
 * Drives the mission referee through wins, failures, restarts and skips, and checks what each
 * leaves in the stored settings, the analytics and result traces, and the static failure and time
 * counters. A test writes its settings first, then loads a scene through StartMission or
 * StartScene, which clears the trace so that only later events are counted. Calls that act at once
 * are checked straight away, and delayed steps by advancing the game clock to just before or after
 * they are due. Missions are stored from zero but reported from one, so stored mission 4 appears
 * as 5 in event names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../core/SpineFixture.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "platform/audio/AudioListener.h"

namespace sniper::test {
namespace {

class GameStatTest : public SpineFixture {
protected:
    // A mission scene after the tutorial, the first complete panel long behind.
    void StartMission(int mode = 0) {
        // The mode has to be set before StartScene, which picks the scene by it: mode 2 loads the
        // airport scene, the others "MyLevels". Calling StartScene alone leaves the tutorial
        // settings unwritten, as on a fresh install.
        mode_selection_script::game_mode_number = mode;
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::level_tutorial_comp_check, 1);
        Prefs().SetInt(keys::GameStates, 5);
        StartScene();
    }
    void StartScene() {
        LoadScene(mode_selection_script::game_mode_number == 2 ? "MyLevelsairport" : "MyLevels");
        Frames(1);
        ASSERT_TRUE(GameStat::instance);
        trace.Clear();
    }
    // Looks the instance up on each call, so it gives the new referee after a restart. A reference
    // kept across RestartFun would still point at the old one.
    GameStat& Referee() { return *GameStat::instance; }

    // The parameters of the one event named `name`, as "key=value" in their order.
    std::vector<std::string> Params(const std::string& name) {
        auto found = trace.Find("analytics", {{"name", name}});
        // An EXPECT because ASSERT macros need a function returning void. Zero or several events
        // fail the test here, and with several the first one is still read.
        EXPECT_EQ(found.size(), 1u) << name;
        std::vector<std::string> out;
        if (found.empty()) return out;
        if (const TraceValue* params = found.front()->Field("params"))
            if (const auto* obj = params->AsObject())
                for (const auto& [key, value] : *obj) out.push_back(key + "=" + value.ToText());
        return out;
    }
};

TEST_F(GameStatTest, AMissionSceneStartsAtNormalSpeedAndFullVolume) {
    // Slow motion and low volume are set before loading, so the expected 1.0 values can only come
    // from the mission's start.
    engine.SetTimeScale(0.2f);
    AudioListener::SetVolume(0.3f);
    StartMission();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(Referee().tutorial);
    EXPECT_TRUE(Referee().CheckPauseFlag);
    EXPECT_FALSE(Referee().isLevelWin);
    EXPECT_FALSE(Referee().flag_fail);
}

TEST_F(GameStatTest, CompletingTheTutorialMarksItDoneAndReportsItsThreeSteps) {
    StartScene();  // a fresh install: "tutorial_level" and "GameStates" are 0
    ASSERT_TRUE(Referee().tutorial);
    // Reference time for the three steps: the first event is due in the same instant, the second
    // with the panel at 1.0 s and the third at 1.2 s. The 1.5 s advance passes them all, and 0.02
    // allows for frame rounding.
    const double won = Time::time();
    Referee().CompleteFun();
    Advance(1.5f);

    EXPECT_TRUE(Referee().isLevelWin);
    EXPECT_FALSE(Referee().CheckPauseFlag);
    EXPECT_FALSE(Referee().playingLevelFirstTime);
    EXPECT_EQ(Prefs().GetInt(keys::tutorial_level), 1);
    EXPECT_EQ(Prefs().GetInt(keys::level_tutorial_comp_check), 1);
    EXPECT_FALSE(Prefs().HasKey(keys::level_complete));

    const auto bef = EventTimes("Tutorial_complet_bef_ad");
    const auto comp = EventTimes("Level_tutorial_complete");
    const auto aft = EventTimes("Tutorial_complet_aft_ad");
    ASSERT_EQ(bef.size(), 1u);
    ASSERT_EQ(comp.size(), 1u);
    ASSERT_EQ(aft.size(), 1u);
    EXPECT_NEAR(bef[0], won, 0.001);
    EXPECT_NEAR(comp[0], won + 1.0, 0.02);
    EXPECT_NEAR(aft[0], won + 1.2, 0.02);
    // The first complete panel ever reports only the tutorial.
    for (const auto& e : trace.Find("analytics"))
        EXPECT_EQ(e->FieldText("name").rfind("Level_Complete_", 0), std::string::npos);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 1u);
}

// `selected` and `progress` are stored before the scene loads; `firstTime` is the expected
// outcome. A mission is the newest when the two are equal: 4 and 4 moves progress to 5, while 4
// and 9 leaves it at 9.
struct AdvanceCase {
    int mode;
    int selected;
    int progress;
    bool firstTime;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it when a test
// fails, so it must stay in the struct's namespace.
void PrintTo(const AdvanceCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " selected " << c.selected << " progress " << c.progress;
}

class GameStatAdvanceTest : public GameStatTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(GameStatAdvanceTest, AWinMovesProgressOnOnlyForTheNewestMission) {
    const AdvanceCase c = GetParam();
    Prefs().SetInt(keys::SelectedKey(c.mode), c.selected);
    Prefs().SetInt(keys::ProgressKey(c.mode), c.progress);
    StartMission(c.mode);

    Referee().CompleteFun();
    // Checked before any time passes: progress is stored inside CompleteFun, not with the panel a
    // second later.
    EXPECT_EQ(Prefs().GetInt(keys::ProgressKey(c.mode)), c.firstTime ? c.progress + 1 : c.progress);
    EXPECT_EQ(Referee().playingLevelFirstTime, c.firstTime);

    // The counter and the bullet camera may both end the mission: it is won once.
    Referee().CompleteFun();
    Advance(1.5f);
    EXPECT_EQ(Prefs().GetInt(keys::ProgressKey(c.mode)), c.firstTime ? c.progress + 1 : c.progress);
    EXPECT_EQ(trace.Count("analytics", {{"name", GameStat::LevelCompleteEventName(c.mode, c.selected)}}), 1u);
}

// Zombie mode, 3, is left out because its win moves no progress; it has its own test.
INSTANTIATE_TEST_SUITE_P(Modes, GameStatAdvanceTest,
                         ::testing::Values(AdvanceCase{0, 4, 4, true}, AdvanceCase{0, 4, 9, false},
                                           AdvanceCase{0, 7, 7, true}, AdvanceCase{0, 3, 7, false},
                                           AdvanceCase{1, 6, 6, true}, AdvanceCase{2, 5, 5, true},
                                           AdvanceCase{2, 2, 5, false}));

TEST_F(GameStatTest, AFailureBlocksALaterWin) {
    Prefs().SetInt(keys::level_num, 4);
    Prefs().SetInt(keys::level_complete, 4);
    StartMission();

    Referee().MainFail();
    Advance(0.5f);
    Referee().CompleteFun();  // the last enemy dies after the failure
    // Long enough for a win's whole sequence, whose last step here, the buttons, comes 7 s after
    // CompleteFun. Nothing can still be pending when the absences are checked.
    Advance(8.0f);

    EXPECT_TRUE(Referee().flag_fail);
    EXPECT_FALSE(Referee().isLevelWin);
    EXPECT_TRUE(Referee().CheckPauseFlag);
    EXPECT_EQ(Prefs().GetInt(keys::level_complete), 4);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Level_Complete_5_campaign"}}), 0u);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 0u);
    EXPECT_EQ(trace.Count("result", {{"value", "lost"}}), 1u);
}

// The rule runs one way: a failure blocks a win, but a win does not block a failure. Both flags
// can be set at once, so code reading them must not treat them as opposites.
TEST_F(GameStatTest, AWinDoesNotStopALaterFailure) {
    StartMission();
    Referee().CompleteFun();
    Referee().MainFail();
    EXPECT_TRUE(Referee().isLevelWin);
    EXPECT_TRUE(Referee().flag_fail);
}

TEST_F(GameStatTest, EveryFailureRepeatsTheFailSequence) {
    StartMission();
    Referee().MainFail();
    Advance(1.0f);
    Referee().MainFail();  // a second fail trigger in the same mission
    Advance(3.6f);         // 4.6 s after the first: its fail-panel step has run
    // Still pending at 4.6 s only because the second MainFail scheduled a step of its own. The
    // sequence repeats for each trigger, yet the "lost" result is reported once.
    EXPECT_TRUE(Referee().IsInvoking("Forfail_Panel"));
    Advance(1.0f);  // 4.6 s after the second
    EXPECT_FALSE(Referee().IsInvoking("Forfail_Panel"));
    EXPECT_EQ(trace.Count("result", {{"value", "lost"}}), 1u);
}

TEST_F(GameStatTest, FailuresAreReportedWithTheNextCompletionAndThenStartAgainFromZero) {
    Prefs().SetInt(keys::level_num, 3);
    Prefs().SetInt(keys::level_complete, 3);
    StartMission();
    // Two failures shown by the HUD, then the mission is restarted and won.
    AnalyticScript::totalNumberOfFailed = 2;
    // The failure count is static, so it outlives the reload and reaches the next referee. The
    // completion reports it and then sets it back to zero, which the second win shows.
    Referee().RestartFun();
    Frames(2);
    ASSERT_TRUE(GameStat::instance);
    Referee().CompleteFun();
    Advance(1.1f);
    EXPECT_EQ(Params("Level_Complete_4_campaign")[3], "total_level_failed=2");

    trace.Clear();
    StartScene();
    Referee().CompleteFun();  // mission 4 again, now an earlier one
    Advance(1.1f);
    EXPECT_EQ(Params("Level_Complete_4_campaign")[3], "total_level_failed=0");
}

// The count goes up once per loaded mission, not per trigger: two triggers in the first try give
// 1, the second try makes it 2, and the win in the third reports 2.
TEST_F(GameStatTest, EachLostTryCountsOneFailureHoweverManyFailTriggersWentOff) {
    Prefs().SetInt(keys::level_num, 8);
    Prefs().SetInt(keys::level_complete, 8);
    StartMission();
    AnalyticScript::totalNumberOfFailed = 0;
    // The first try trips two fail triggers, the second one; the third is won.
    Referee().MainFail();
    Advance(0.5f);
    Referee().MainFail();
    EXPECT_EQ(AnalyticScript::totalNumberOfFailed, 1);
    Referee().RestartFun();
    Frames(2);
    Referee().MainFail();
    EXPECT_EQ(AnalyticScript::totalNumberOfFailed, 2);
    Referee().RestartFun();
    Frames(2);
    Referee().CompleteFun();
    Advance(1.1f);
    EXPECT_EQ(Params("Level_Complete_9_campaign")[3], "total_level_failed=2");
}

TEST_F(GameStatTest, TheLevelCompleteEventCarriesTheMissionStatistics) {
    Prefs().SetInt(keys::level_num_arcade, 8);
    Prefs().SetInt("gun0", 1);
    Prefs().SetInt("gun15", 1);
    Prefs().SetInt("gun27", 1);
    // A stored 0 means not purchased, so the expected total is three guns although four keys
    // exist.
    Prefs().SetInt("gun3", 0);
    StartMission(1);
    Advance(3.0f);
    // The briefing ended at this moment; twelve shots were fired since.
    AnalyticScript::totalTimeTakenByLevel = static_cast<int>(std::trunc(Time::time()));
    AnalyticScript::numberOfBulletsFired = 12;
    Advance(20.0f);
    Referee().CompleteFun();
    Advance(1.1f);

    // The time is taken when the complete panel comes up, a second after the win.
    EXPECT_EQ(Params("Level_Complete_9_arcade"),
              (std::vector<std::string>{"level_index=9", "total_gun_purchased=3", "total_Time_Taken=21",
                                        "total_level_failed=0", "total_bullets_fired=12"}));
    // The same static serves twice: it holds the start stamp during play and is overwritten with
    // the elapsed seconds when the panel comes up. Here that is 20 s of play plus the one-second
    // delay, 21.
    EXPECT_EQ(AnalyticScript::totalTimeTakenByLevel, 21);
}

TEST_F(GameStatTest, AZombieWinMovesNoProgressAndSendsNoNumberedEvent) {
    StartMission(3);
    AnalyticScript::totalNumberOfFailed = 1;
    Referee().CompleteFun();
    Advance(1.5f);
    // HasKey tells a setting never written from one written as 0, which GetInt could not.
    for (int mode = 0; mode < 3; ++mode) EXPECT_FALSE(Prefs().HasKey(keys::ProgressKey(mode)));
    EXPECT_EQ(trace.Count("analytics"), 0u);
    // The failure count is cleared even though no event carried it, so zombie failures do not leak
    // into the next campaign report.
    EXPECT_EQ(AnalyticScript::totalNumberOfFailed, 0);
}

TEST_F(GameStatTest, SkippingALevelMovesProgressOnAndOpensTheMenuOnTheLevelSelection) {
    Prefs().SetInt(keys::level_num_arcade, 6);
    Prefs().SetInt(keys::level_complete_arcade, 6);
    StartMission(1);
    // Set to true beforehand so that the false below proves the skip changed it.
    MainMenu::menuPanel = true;
    engine.SetTimeScale(0.0f);  // skipped from the paused mission

    Referee().skip_level_reward_return();
    EXPECT_FALSE(Referee().playingLevelFirstTime);  // no reward for a skip
    Frames(1);

    EXPECT_EQ(Prefs().GetInt(keys::level_complete_arcade), 7);
    EXPECT_FALSE(MainMenu::menuPanel);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu Scene");
    EXPECT_EQ(Params("Level_Complete_7_arcade")[0], "level_index=7");
}

// Mission 2 is behind progress 6, so the skip writes nothing there, but it still leads to the
// menu.
TEST_F(GameStatTest, SkippingAnEarlierMissionLeavesProgressAlone) {
    Prefs().SetInt(keys::level_num, 2);
    Prefs().SetInt(keys::level_complete, 6);
    StartMission();
    Referee().skip_level_reward_return();
    Frames(1);
    EXPECT_EQ(Prefs().GetInt(keys::level_complete), 6);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu Scene");
}

// FirstRate acts as a stage: 0 before the first prompt, 1 after it, 2 after the second. Winning
// with progress 4 makes it 5 and moves stage 0 to 1; progress 19 becomes 20 and moves stage 1 to
// 2.
struct RateCase {
    int progressBefore;  // campaign progress before the newest mission is won
    int firstRate;
    int expected;        // "FirstRate" once the panel's buttons are up
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << "progress " << c.progressBefore << " FirstRate " << c.firstRate;
}

class RatePromptTest : public GameStatTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePromptTest, TheRatePromptComesAfterTheFifthAndTheTwentiethCampaignMission) {
    const RateCase c = GetParam();
    Prefs().SetInt(keys::level_num, c.progressBefore);
    Prefs().SetInt(keys::level_complete, c.progressBefore);
    Prefs().SetInt(keys::FirstRate, c.firstRate);
    StartMission();

    Referee().CompleteFun();
    // The two checks, at 6.9 s and 7.2 s, bracket the moment the buttons appear, 7 s after the
    // win.
    Advance(6.9f);
    EXPECT_EQ(Prefs().GetInt(keys::FirstRate), c.firstRate);  // not before the buttons
    Advance(0.3f);
    EXPECT_EQ(Prefs().GetInt(keys::FirstRate), c.expected);
}

// The unchanged cases guard the edges: a prompt already made (4 with 1, 19 with 2), the second
// point reached without the first prompt (19 with 0), and progress one past each point (5 and 20).
INSTANTIATE_TEST_SUITE_P(Points, RatePromptTest,
                         ::testing::Values(RateCase{4, 0, 1}, RateCase{19, 1, 2}, RateCase{4, 1, 1},
                                           RateCase{19, 0, 0}, RateCase{5, 0, 0}, RateCase{20, 1, 1},
                                           RateCase{19, 2, 2}));

}  // namespace
}  // namespace sniper::test
