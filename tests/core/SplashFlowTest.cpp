/*
 * Follows a launch from the splash to the tutorial mission or the menu, on the game clock. The
 * choice between the two is made about 2 s in, and the load starts by itself at 9 s or earlier
 * through the skip button. Tests fill the store first, call Launch(), then advance to just before
 * or just after one of those moments. The store lives on between launches within a test, while
 * class-wide values have to be reset by hand to stand for a new process.
 */
#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "core/StoredKeys.h"
#include "platform/ui/Button.h"

namespace sniper::test {
namespace {

class SplashFlowTest : public SpineFixture {
protected:
    // A launch: the entry scene is the first of the build order.
    void Launch() {
        // A fatal failure here returns from Launch() only; the calling test goes on.
        ASSERT_EQ(engine.content().buildOrder().front(), "Splash");
        LoadScene("Splash");
    }
    std::string Scene() { return engine.scenes().activeSceneName(); }
    void PressSkip() {
        auto* button = Find("SplashCanvas/SkipButton")->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
    }
};

// Time is cut at 8.9 s and 9.4 s, on either side of the load. The events are counted on both
// sides, so one sent again by the change of scene would be noticed.
TEST_F(SplashFlowTest, AFreshInstallGoesIntoTheTutorialMissionAfterNineSeconds) {
    Launch();
    Advance(8.9f);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_EQ(trace.Count("analytics", {{"name", "Splash_Enter"}}), 1u);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Level_tutorial_start"}}), 1u);
    EXPECT_FALSE(MainMenu::menuPanel);

    Advance(0.5f);
    EXPECT_EQ(Scene(), "MyLevels");
    EXPECT_EQ(trace.Count("analytics", {{"name", "Splash_Enter"}}), 1u);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Level_tutorial_start"}}), 1u);

    EXPECT_EQ(Prefs().GetInt(keys::OneTimeWork), 1);
    EXPECT_EQ(Prefs().GetInt(keys::gun), 0);
    EXPECT_EQ(Prefs().GetInt("gun0"), 1);
    EXPECT_EQ(Prefs().GetInt("gun15"), 1);
    EXPECT_EQ(Prefs().GetInt(keys::Sniper), 0);
    EXPECT_EQ(Prefs().GetInt(keys::Assault), 15);
    EXPECT_EQ(Prefs().GetInt(keys::LMG), 27);
    EXPECT_EQ(Prefs().GetInt("bullet0"), 1);
    EXPECT_EQ(Prefs().GetInt(keys::level_num), 0);
    EXPECT_EQ(Prefs().GetInt(keys::kc_coins), 15);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::music), 1.0f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::sound), 1.0f);
    EXPECT_EQ(Prefs().GetInt(keys::sounds_firsttime), 1);
    EXPECT_EQ(Prefs().GetInt(keys::ad_lvlsec_val), 0);
    EXPECT_TRUE(Prefs().HasKey(keys::GameStartTime));
}

TEST_F(SplashFlowTest, TheSplashShowsItsLoadingPanelWhenItStartsLoading) {
    Launch();
    GameObject* panel = Find("SplashCanvas/LoadingPanel");
    ASSERT_NE(panel, nullptr);
    // Stops just short of 9 s, then the loop below goes frame by frame, six at most, and ends on
    // the first frame that is loading. A larger step could run past the load and miss the moment
    // when splash and panel are both up.
    Advance(8.95f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(engine.scenes().isLoading());
    // At 9 s the background load begins while the splash is still up.
    for (int i = 0; i < 6 && !engine.scenes().isLoading(); ++i) Frames(1);
    EXPECT_TRUE(engine.scenes().isLoading());
    EXPECT_NEAR(Time::time(), 9.0, 0.05);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Scene(), "Splash");
}

TEST_F(SplashFlowTest, ASecondLaunchBeforeFinishingTheTutorialWritesNothingNewAndPlaysItAgain) {
    Launch();
    Advance(9.5f);
    ASSERT_EQ(Scene(), "MyLevels");
    const std::string startTime = Prefs().GetString(keys::GameStartTime);
    Prefs().SetInt(keys::kc_coins, 1015);  // earned in the unfinished tutorial
    // Lets the coin write reach the trace now, so that the clear below removes it and the list of
    // keys holds only the second launch's writes.
    Frames(1);

    // A new process: the class-wide values start again, the store stays.
    MainMenu::menuPanel = false;
    trace.Clear();
    Launch();
    Advance(9.5f);

    EXPECT_EQ(Scene(), "MyLevels");
    // Only the per-launch promotion flag is written again.
    EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"ad_lvlsec_val"}));
    // The coins would be 15 again if the first-run defaults had been written a second time.
    EXPECT_EQ(Prefs().GetInt(keys::kc_coins), 1015);
    EXPECT_EQ(Prefs().GetString(keys::GameStartTime), startTime);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Level_tutorial_start"}}), 1u);
}

TEST_F(SplashFlowTest, AStoredStartTimeThatIsNoDateIsKeptAndSaidOnceInTheLog) {
    // Counts log lines that begin with the key's name: rfind with position 0 can match only at the
    // start of the message.
    const auto startLines = [&] {
        std::size_t n = 0;
        for (const TraceEvent* e : trace.Find("log"))
            if (e->FieldText("message").rfind("GameStartTime ", 0) == 0) ++n;
        return n;
    };
    Prefs().SetString(keys::GameStartTime, "2024-02-01 10:00:00");
    Launch();
    Advance(9.5f);
    EXPECT_EQ(startLines(), 0u) << "a date says nothing";

    trace.Clear();
    // The bad text is stored after a launch with a good one, and the trace is cleared between
    // them, so the single line counted belongs to this launch.
    Prefs().SetString(keys::GameStartTime, "garbage");
    Launch();
    Advance(9.5f);
    EXPECT_EQ(startLines(), 1u);
    EXPECT_EQ(trace.Count("log", {{"message", "GameStartTime \"garbage\" is no date and time: days are counted as the first day"}}), 1u);
    EXPECT_EQ(Prefs().GetString(keys::GameStartTime), "garbage") << "never overwritten";
}

// The flag is already set at 2.1 s, long before the menu loads, and the 7.4 s added then bring the
// clock to 9.5 s, past the load.
TEST_F(SplashFlowTest, AReturningPlayerGoesToTheMenuOnItsMainPanel) {
    Prefs().SetInt(keys::GameStates, 3);
    Prefs().SetInt(keys::OneTimeWork, 1);
    Prefs().SetInt(keys::kc_coins, 40);
    Launch();
    Advance(2.1f);
    EXPECT_TRUE(MainMenu::menuPanel);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Level_tutorial_start"}}), 0u);
    Advance(7.4f);
    EXPECT_EQ(Scene(), "Menu Scene");
    EXPECT_EQ(Prefs().GetInt(keys::kc_coins), 40);
}

TEST_F(SplashFlowTest, TheStartTimeIsWrittenOnlyWhenAbsent) {
    Prefs().SetString(keys::GameStartTime, "2023-05-01 08:30:00");
    Launch();
    Advance(3.0f);
    EXPECT_EQ(Prefs().GetString(keys::GameStartTime), "2023-05-01 08:30:00");
}

TEST_F(SplashFlowTest, TheSplashRunsAtNormalSpeed) {
    engine.SetTimeScale(0.2f);
    Launch();
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The press comes at 1.0 s and the check at 1.9 s, before the choice. At 8.9 s the splash is still
// up, so the press was not remembered, and by 10.4 s the normal load has taken place.
TEST_F(SplashFlowTest, PressingTheButtonBeforeTheChoiceChangesNothing) {
    Launch();
    Advance(1.0f);
    PressSkip();
    Advance(0.9f);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_FALSE(engine.scenes().isLoading());
    EXPECT_EQ(trace.Count("analytics", {{"name", "Level_tutorial_start"}}), 0u);

    // The launch then goes on as if the button had not been pressed.
    Advance(7.0f);
    EXPECT_EQ(Scene(), "Splash");
    Advance(1.5f);
    EXPECT_EQ(Scene(), "MyLevels");
}

// Loading is checked straight after the click, with no frame between, so the press itself must
// start the load. The scene event is counted at the end, because a second load would leave the
// same scene active and show only in the trace.
TEST_F(SplashFlowTest, PressingTheButtonAfterTheChoiceLoadsAtOnceAndOnlyOnce) {
    Launch();
    Advance(2.5f);
    PressSkip();
    EXPECT_TRUE(engine.scenes().isLoading());
    PressSkip();  // a second press starts no second load
    Advance(0.5f);
    EXPECT_EQ(Scene(), "MyLevels");
    EXPECT_EQ(trace.Count("scene", {{"name", "MyLevels"}}), 1u);
}

}  // namespace
}  // namespace sniper::test
