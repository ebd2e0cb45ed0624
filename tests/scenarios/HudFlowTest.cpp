// The mission HUD as a player sees it, through `sniper run` scripts on the rifle range: the
// opening sequence, the start of play, pause and resume with the listener, the complete
// panel's Next, and the swipe that turns the view inside its arc.
#include <gtest/gtest.h>

#include "platform/scene/Reflection.h"
#include "scenarios/MissionFlow.h"

namespace sniper::test {
namespace {

// The full text is 51 characters long. The opening test compares it with the last value shown and
// derives the typed-out threshold from its length, so it must match the range's briefing text
// exactly.
constexpr const char* kDetail = "Three gunmen wait on the range. Take them all down.";

// Plays the same script once for each memory size and reads each trace back in order: mission data
// at 0.1 s, level-start cue at 0.6 s, then what follows the tap on the start button.
TEST(HudFlowTest, TheOpeningSequenceFillsTheBriefingArmsTheCounterAndStartsPlay) {
    // The long briefing is typed out letter by letter on a high-tier device only.
    struct Case {
        int memoryMb;
        // Whether the briefing should arrive in many partial writes (8000 MB) or in a single one
        // (2999 MB).
        bool typed;
    } cases[] = {{8000, true}, {2999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.memoryMb) + " MB");
        FlowRun run;
        UseRange(run);
        run.options.memoryMb = c.memoryMb;
        // A failed ASSERT returns from the whole test body, so a failure in the first case also
        // skips the second.
        ASSERT_EQ(run.Play(StartAfter(2.5)), app::kRunOk) << run.errors() << run.Dump();

        struct Shown {
            const char* path;
            const char* value;
        } shown[] = {
            {"HUD/TargetText", "Targets: the three gunmen on the range"},
            {"HUD/BriefingPanel/MissionNumberTxt", "Arcade 1"},
            {"HUD/BriefingPanel/ShortBriefing", "Range day"},
            {"HUD/TargetCounter/KilledEnemies", "3"},
            {"HUD/TargetCounter/TotalEnemies", "/ 3"},
        };
        for (const auto& s : shown) {
            // Path and value must both match, so an earlier write of some other text to the same
            // label is passed over. The pointer is checked before its time is read.
            const auto* e = run.First("text", {{"path", s.path}, {"value", s.value}});
            ASSERT_NE(e, nullptr) << s.path << "\n" << run.Dump();
            EXPECT_NEAR(TimeOf(*e), 0.1, 0.02) << s.path << ": the mission data is applied 0.1 s in";
        }
        EXPECT_NE(run.First("active", {{"path", "HUD/TargetText"}, {"value", "true"}}), nullptr);

        const auto detail = run.Events("text", {{"path", "HUD/BriefingPanel/DetailBriefing"}});
        ASSERT_FALSE(detail.empty());
        // Only the last write has to be the whole sentence, which holds for both cases, as the
        // earlier ones may be partial.
        EXPECT_EQ(FieldText(*detail.back(), "value"), kDetail);
        if (c.typed) {
            // Half of 51 rounds down to 25, so at least 26 writes are needed. This leaves room for
            // several letters in one write while ruling out a text set in a few steps.
            EXPECT_GT(detail.size(), std::string(kDetail).size() / 2) << "typed out";
            EXPECT_NE(run.First("sound", {{"source", "HUD/Sounds/MissionDespSound"}}), nullptr) << "read aloud";
        } else {
            EXPECT_EQ(detail.size(), 1u) << "shown whole";
        }

        // 0.6 s in: the level-start cue, and "levelstart" through the mobile analytics wrapper.
        const int cue = run.IndexOf("sound", {{"source", "HUD/Sounds"}});
        ASSERT_GE(cue, 0) << run.Dump();
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test. Whatever follows "level_start_" in the clip name is left open.
        EXPECT_EQ(FieldText(run.trace()[cue], "clip").rfind("level_start_", 0), 0u);
        EXPECT_NEAR(TimeOf(run.trace()[cue]), 0.6, 0.02);
        const auto* levelstart = run.First("analytics", {{"service", "mobile"}, {"name", "levelstart"}});
        ASSERT_NE(levelstart, nullptr) << "the mission started straight in needs the analytics wrapper the splash leaves";
        EXPECT_NEAR(TimeOf(*levelstart), 0.6, 0.02);

        // The start button: the briefing goes with the start sound, the controls come 0.5 s
        // later, with the pause button (not the tutorial) and the magazine read-out.
        const int tap = run.IndexOf("click", {{"path", kStartButton}});
        ASSERT_GE(tap, 0);
        // These searches begin at the tap. The entry there is a click, so a match of another kind
        // lies strictly later, and -1 for no match fails the comparison as well.
        EXPECT_GT(run.IndexOf("sound", {{"source", "HUD/Sounds/StartSoundEffect"}, {"clip", "start"}}, tap), tap);
        EXPECT_GT(run.IndexOf("active", {{"path", "HUD/BriefingPanel"}, {"value", "false"}}, tap), tap);
        const int controls = run.IndexOf("active", {{"path", "HUD/ControllerPanel"}, {"value", "true"}}, tap);
        ASSERT_GT(controls, tap) << run.Dump();
        // The delay is measured from the tap itself and not from the start of the run, so the
        // check does not depend on how long the script waited before tapping.
        EXPECT_NEAR(TimeOf(run.trace()[controls]) - TimeOf(run.trace()[tap]), 0.5, 0.03);
        EXPECT_NE(run.First("text", {{"path", "HUD/ControllerPanel/BulletCounterText"}, {"value", "5"}}), nullptr);
        EXPECT_EQ(run.Events("result").size(), 0u);
    }
}

// The same pause and resume is played at two volumes. The time checks apply to both; the listener
// is expected to change only at 1.0.
TEST(HudFlowTest, PauseStopsTimeAndSilencesTheListenerOnlyAtFullSound) {
    struct Case {
        const char* sound;
        bool silenced;
    } cases[] = {{"1.0", true}, {"0.7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("sound ") + c.sound);
        FlowRun run;
        UseRange(run);
        // A player who set the volume: the first-run sound defaults are behind them.
        const std::string script = std::string("pref sounds_firsttime int 1\npref sound float ") + c.sound + "\n" +
                                   StartAfter(1) + "tap HUD/ControllerPanel/PauseBtn\nwait 1\n"
                                   "tap HUD/PausePanel/Resume\nwait 0.5\n";
        ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

        const int pause = run.IndexOf("click", {{"path", "HUD/ControllerPanel/PauseBtn"}});
        const int resume = run.IndexOf("click", {{"path", "HUD/PausePanel/Resume"}});
        ASSERT_GE(pause, 0) << run.Dump();
        // Both indices serve as starting points for the searches below, so they must exist and be
        // in order before anything is read from them.
        ASSERT_GT(resume, pause);
        const int frozen = run.IndexOf("timescale", {{"value", "0"}}, pause);
        const int thawed = run.IndexOf("timescale", {{"value", "1"}}, resume);
        EXPECT_GT(frozen, pause);
        // The search for the frozen time scale has no upper end, so this bound is what proves that
        // time stopped during the pause and not after the resume.
        EXPECT_LT(frozen, resume);
        EXPECT_GT(thawed, resume);
        // A second of real time paused; the game clock stood still (within the frame of the tap).
        EXPECT_NEAR(RealOf(run.trace()[resume]) - RealOf(run.trace()[frozen]), 1.0, 0.05);
        // At 60 frames a second one frame lasts about 0.017 s, which passes, while two frames
        // (0.033 s) would not.
        EXPECT_LT(TimeOf(run.trace()[resume]) - TimeOf(run.trace()[frozen]), 0.02) << "the game clock stood still";
        EXPECT_GT(run.IndexOf("active", {{"path", "HUD/PausePanel"}, {"value", "true"}}, pause), pause);
        EXPECT_GT(run.IndexOf("active", {{"path", "HUD/ControllerPanel"}, {"value", "false"}}, pause), pause);
        EXPECT_GT(run.IndexOf("active", {{"path", "HUD/PausePanel"}, {"value", "false"}}, resume), resume);

        const int muted = run.IndexOf("listener", {{"volume", "0"}}, pause);
        const int unmuted = run.IndexOf("listener", {{"volume", "1"}}, resume);
        // At 0.7 both lookups are expected to give -1, so the indices are compared only in the
        // silenced case. The other case demands that the run has no listener event at all.
        if (c.silenced) {
            EXPECT_GT(muted, pause);
            EXPECT_LT(muted, resume);
            EXPECT_GT(unmuted, resume);
        } else {
            EXPECT_EQ(run.Events("listener").size(), 0u) << run.Dump();
        }
        // Silencing the listener must not touch the saved preference: the store still holds the
        // volume the script set, parsed here from the same text.
        EXPECT_FLOAT_EQ(run.Store()->GetFloat("sound"), std::stof(c.sound));
    }
}

// Wins the range with three head shots, then follows the chain from result to panel, buttons,
// click and menu scene, each search starting from an earlier link.
TEST(HudFlowTest, NextOnTheCompletePanelGoesBackToTheMenuOneAndAHalfSecondsLater) {
    FlowRun run;
    UseRange(run);
    std::string script = StartAfter(1);
    for (const char* target : {"Left", "Middle", "Right"})
        script += "aim " + Range(std::string("Targets/") + target + "/mixamorig:Head") + "\n" + Fire() + "wait 2.5\n";
    // The buttons appear about 7 s after the win, so the script waits for them to become active
    // before tapping Next. The limit of 40 s is only an upper bound.
    script += "until active path=HUD/CompletePanel/Buttons value=true within 40\n"
              "tap HUD/CompletePanel/Buttons/NextButton\n"
              "until scene name=Menu Scene within 5\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    const int won = run.IndexOf("result", {{"value", "won"}});
    const int panel = run.IndexOf("active", {{"path", "HUD/CompletePanel"}, {"value", "true"}}, won);
    const int buttons = run.IndexOf("active", {{"path", "HUD/CompletePanel/Buttons"}, {"value", "true"}}, won);
    const int next = run.IndexOf("click", {{"path", "HUD/CompletePanel/Buttons/NextButton"}}, buttons);
    const int menu = run.IndexOf("scene", {{"name", "Menu Scene"}}, next);
    ASSERT_GE(won, 0) << run.Dump();
    ASSERT_GT(panel, won);
    ASSERT_GT(buttons, panel);
    ASSERT_GT(next, buttons);
    // With the whole chain in strict order, the indices below are valid and the time differences
    // cannot be negative.
    ASSERT_GT(menu, next);
    EXPECT_NEAR(TimeOf(run.trace()[panel]) - TimeOf(run.trace()[won]), 1.0, 0.05);
    // Counted from the win, not from the panel: the panel comes at 1 s and its buttons at 7 s, so
    // they follow it by about 6 s.
    EXPECT_NEAR(TimeOf(run.trace()[buttons]) - TimeOf(run.trace()[won]), 7.0, 0.05);
    EXPECT_GT(run.IndexOf("active", {{"path", "HUD/LoadingPanel"}, {"value", "true"}}, next), next);
    EXPECT_NEAR(TimeOf(run.trace()[menu]) - TimeOf(run.trace()[next]), 1.5, 0.05);
    // One press must load the menu exactly once; a second load would still satisfy the timing
    // check above.
    EXPECT_EQ(run.Events("scene", {{"name", "Menu Scene"}}).size(), 1u);

    auto store = run.Store();
    EXPECT_EQ(store->GetInt("level_complete_arcade"), 1);
    // The three shots all aim at heads, and together they must bring this score to 60. The coins
    // below need only be above zero, so the size of the reward can change freely.
    EXPECT_EQ(store->GetInt("head_shot_score"), 60);
    EXPECT_GT(store->GetInt("bc_coins"), 0);
}

// Works out where the view points from what a shot strikes: after each turn one shot is fired, and
// the post or target that reacts marks the direction.
TEST(HudFlowTest, ASwipeTurnsTheViewOnlyAsFarAsItsArc) {
    // The view starts straight down the range; the arc is 50 degrees left and right and 60
    // up. A swipe far past the arc leaves the view at its edge, on the post standing there;
    // aiming past it (at the post 65 degrees right) stops at the edge too.
    struct Case {
        const char* name;
        // Script lines played between the start and the shot; empty for the first case, which
        // shows where the view rests untouched.
        std::string turn;
        std::string hit;
    } cases[] = {
        {"no swipe", "", Range("Targets/Middle")},
        {"far right", "swipe 20000 0 1\n", Range("Posts/RightEdge")},
        {"far left", "swipe -20000 0 1\n", Range("Posts/LeftEdge")},
        {"far up", "swipe 0 20000 1\n", Range("Posts/TopEdge")},
        {"aim past the right edge", "aim " + Range("Posts/BeyondRight") + "\n", Range("Posts/RightEdge")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The strikes are read from anim events further down. Declared before the run, this object
        // outlives it and covers the whole case.
        AnimTrace anim;
        FlowRun run;
        UseRange(run);
        std::string turn = c.turn;
        // A swipe needs a finger held on the swipe area, so it is wrapped in press and release and
        // given 1.5 s before the shot. An "aim" line goes in unchanged.
        if (turn.rfind("swipe", 0) == 0)
            turn = std::string("press ") + kSwipeArea + "\n" + turn + "release " + kSwipeArea + "\nwait 1.5\n";
        ASSERT_EQ(run.Play(StartAfter(1) + turn + Fire() + "wait 1\n"), app::kRunOk) << run.errors() << run.Dump();

        const int shot = run.IndexOf("sound", {{"source", kGun}, {"clip", kGunShot}});
        ASSERT_GE(shot, 0) << run.Dump();
        std::vector<std::string> struck;
        // Starting at the shot leaves out animation states entered before it.
        for (int i = shot; i < static_cast<int>(run.trace().size()); ++i) {
            const auto& e = run.trace()[static_cast<std::size_t>(i)];
            const std::string state = FieldText(e, "state");
            // "Hit" must match whole, while the death states match by prefix, so DeathAnim1 counts
            // too.
            if (e.value("event", "") == "anim" && (state == "Hit" || state.rfind("DeathAnim", 0) == 0))
                struck.push_back(FieldText(e, "path"));
        }
        // Comparing the whole list demands exactly one strike on the expected object: a miss, a
        // second object or a repeated reaction fails.
        EXPECT_EQ(struck, std::vector<std::string>{c.hit}) << run.Dump();
    }
}

}  // namespace
}  // namespace sniper::test
