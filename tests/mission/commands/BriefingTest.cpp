// The roster behind the briefing: actors frozen and woken, the markers, the target
// indicators at the start of play and the freeze of time behind a briefing still up.
#include <string>

#include "core/StoredKeys.h"
#include "mission/commands/CommandsFixture.h"
#include "mission/mission_briefing_script.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"

namespace sniper::test {
namespace {

// Drives a mission roster through the calls made when a briefing opens and when play begins, and
// checks what happens to actors, markers, wheels, target indicators and game time. Each fixture
// builds its mission from short YAML text, the test calls the roster's methods directly, and the
// outcome is read back from the named objects. The selected mode and the stored settings steer the
// roster, so they are set before the call that reads them. Waking and freezing happen after a
// delay, so tests step time to just before and just after the expected moment.
class BriefingRosterTest : public CommandsFixture {
protected:
    /// Two targets (the second keeps its agent off), mission props, a head-shot marker,
    /// an agent marker and the two wheels of the wheel mission.
    mission_initial_work* Roster(bool markers = true) {
        // One flag drives both show checks. With false, the marker lists still name their objects,
        // so only the checks can keep the roster from touching them.
        const std::string flags = markers ? "true" : "false";
        // Both markers start inactive, so finding one active later means that something switched
        // it on.
        return Mission({{"Target", "walk: true"}, {"Sniper", "keep_nav_agent_off: true"}},
                       "objects_of_levels: [Mission/Props], humans: " + List({"Target", "Sniper"}) +
                           ", head_shot_indicators: [Mission/HeadMark], agent_indicators: [Mission/AgentMark]"
                           ", show_headshot_indicator_check: " + flags + ", show_agent_indicator_check: " + flags +
                           ", tyrelvl17_1: Mission/Wheel1, tyrelvl17_2: Mission/Wheel2",
                       "  - name: Props\n"
                       "  - name: HeadMark\n"
                       "    active: false\n"
                       "  - name: AgentMark\n"
                       "    active: false\n"
                       "  - name: Wheel1\n"
                       "    components: [ {RotateTyre: {}} ]\n"
                       "  - name: Wheel2\n"
                       "    components: [ {RotateTyre: {}} ]\n");
    }
    // What the HUD's opening sequence and the briefing's start button call.
    static void OpenBriefing(mission_initial_work* r) {
        r->initial_behaviours();
        r->headshot_indicator_show();
        r->agent_indicator_show();
    }
    // The markers go down within this call, while the actors and props come back only about half a
    // second later.
    static void EndBriefing(mission_initial_work* r) {
        r->initial_behaviours_redo();
        r->headshot_indicator_hide();
        r->agent_indicator_hide();
    }
    bool Active(const std::string& name) { return Actor(name)->activeSelf(); }
    bool WheelsTurning() {
        // True only when both wheels run; a single stopped wheel is enough to make it false.
        return Actor("Wheel1")->GetComponent("RotateTyre")->IsEnabled() &&
               Actor("Wheel2")->GetComponent("RotateTyre")->IsEnabled();
    }
};

TEST_F(BriefingRosterTest, TheBriefingFreezesTheTargetsWithTheirMarkersUpAndPlayWakesThemHalfASecondLater) {
    mission_initial_work* roster = Roster();
    OpenBriefing(roster);
    EXPECT_FALSE(Active("Props"));
    EXPECT_TRUE(Active("HeadMark"));
    EXPECT_TRUE(Active("AgentMark"));
    for (const char* n : {"Target", "Sniper"}) {
        // Frozen means a hundredth of normal speed, not zero.
        EXPECT_FLOAT_EQ(Anim(n)->speed, 0.01f) << n;
        EXPECT_FALSE(Agent(n)->IsEnabled()) << n;
    }

    // Two seconds pass with the briefing up, which shows that the wake delay counts from the
    // briefing's end and not from its opening.
    Advance(2.0f);
    EndBriefing(roster);
    EXPECT_FALSE(Active("HeadMark"));
    EXPECT_FALSE(Active("AgentMark"));
    // 0.4 s after the end is still short of the half second; the 0.2 s step below brings the total
    // to 0.6 s, just past it.
    Advance(0.4f);
    EXPECT_FALSE(Active("Props"));
    EXPECT_FLOAT_EQ(Anim("Target")->speed, 0.01f);

    Advance(0.2f);
    EXPECT_TRUE(Active("Props"));
    EXPECT_FLOAT_EQ(Anim("Target")->speed, 1.0f);
    EXPECT_FLOAT_EQ(Anim("Sniper")->speed, 1.0f);
    EXPECT_TRUE(Agent("Target")->IsEnabled());
    EXPECT_FALSE(Agent("Sniper")->IsEnabled());  // its level script switches it on
    EXPECT_TRUE(AI("Target")->walk);
}

TEST_F(BriefingRosterTest, MarkersAMissionDoesNotUseAreLeftAlone) {
    mission_initial_work* roster = Roster(false);
    // Switched on by hand so that an unwanted hide would show. HeadMark stays off to catch an
    // unwanted show in the same way.
    Actor("AgentMark")->SetActive(true);
    OpenBriefing(roster);
    EXPECT_FALSE(Active("HeadMark"));
    EXPECT_TRUE(Active("AgentMark"));
    EndBriefing(roster);
    EXPECT_TRUE(Active("AgentMark"));
}

TEST_F(BriefingRosterTest, OnlyTheCampaignWheelMissionStopsItsWheelsForTheBriefing) {
    struct Case {
        int mode;
        int level_num;
        bool stopped;
    } cases[] = {{0, 16, true}, {0, 15, false}, {1, 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", level_num " + std::to_string(c.level_num));
        mode_selection_script::game_mode_number = c.mode;
        engine.store().SetInt(keys::level_num, c.level_num);
        mission_initial_work* roster = Roster();
        roster->initial_behaviours();
        EXPECT_EQ(WheelsTurning(), !c.stopped);
        roster->initial_behaviours_redo();
        // 0.6 s outlasts the half-second wake delay. The wheels must turn afterwards in every row,
        // including those where they never stopped.
        Advance(0.6f);
        EXPECT_TRUE(WheelsTurning());
        DestroyImmediateMission();
    }
}

// --- target indicators --------------------------------------------------------------------------

class TargetIndicatorTest : public CommandsFixture {
protected:
    // Two empty entries give the list its size, and indicator_work_fun fills them with the
    // targets' own indicators. An empty list stands for a mission without indicators.
    mission_initial_work* Roster(const std::string& indicatorList = "[none, none]") {
        return Mission({{"Target1", ""}, {"Target2", ""}},
                       "humans: " + List({"Target1", "Target2"}) + ", indicator: " + indicatorList);
    }
    // A target's indicator is its first child, so the order of the actor's children matters here.
    bool Shown(const std::string& target) { return Actor(target)->transform()->GetChild(0)->gameObject()->activeSelf(); }
};

TEST_F(TargetIndicatorTest, TargetsAreMarkedExceptInAModesFirstMissionAndInTheTutorial) {
    struct Case {
        const char* what;
        int mode;
        keys::Key key;
        int index;
        int gameStates;
        // The expected level_ON follows the selected index, except in zombie mode, where index 0
        // gives 1. A zero goes with hidden indicators, but the tutorial row hides them even at 3
        // because its GameStates is 0.
        int levelOn;
        bool shown;
    } cases[] = {
        {"campaign first mission", 0, keys::level_num, 0, 1, 0, false},
        {"campaign second mission", 0, keys::level_num, 1, 1, 1, true},
        {"arcade first mission", 1, keys::level_num_arcade, 0, 1, 0, false},
        {"arcade third mission", 1, keys::level_num_arcade, 2, 1, 2, true},
        {"brave heart fourth mission", 2, keys::level_num_brave, 3, 1, 3, true},
        {"zombie mode", 3, keys::level_num_zombie, 0, 1, 1, true},
        {"tutorial", 0, keys::level_num, 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mode_selection_script::game_mode_number = c.mode;
        // Another mode's selection must not count.
        engine.store().SetInt(keys::level_num, c.mode == 0 ? c.index : 7);
        // For campaign rows this repeats the write above. For the others the 7 stays under the
        // campaign key as a decoy: an arcade first mission that read it would no longer count as
        // the first.
        engine.store().SetInt(c.key, c.index);
        engine.store().SetInt(keys::GameStates, c.gameStates);
        mission_initial_work* roster = Roster();
        roster->indicator_work_fun();
        EXPECT_EQ(roster->level_ON, c.levelOn);
        // Stops the test on a wrong size, because the next line indexes the list.
        ASSERT_EQ(roster->indicator.size(), 2u);
        EXPECT_EQ(roster->indicator[0].get(), Actor("Target1")->transform()->GetChild(0)->gameObject());
        EXPECT_EQ(Shown("Target1"), c.shown);
        EXPECT_EQ(Shown("Target2"), c.shown);
        // Each row builds a mission with the same object names, so the old one has to go before
        // the next lookup by name.
        DestroyImmediateMission();
    }
}

TEST_F(TargetIndicatorTest, AMissionWithoutIndicatorsShowsNone) {
    engine.store().SetInt(keys::level_num, 4);
    engine.store().SetInt(keys::GameStates, 1);
    // Mission index 4 would otherwise be marked; the empty list alone keeps level_ON at 0 and the
    // indicators hidden.
    mission_initial_work* roster = Roster("[]");
    roster->indicator_work_fun();
    EXPECT_TRUE(roster->indicator.empty());
    EXPECT_EQ(roster->level_ON, 0);
    EXPECT_FALSE(Shown("Target1"));
}

TEST_F(TargetIndicatorTest, TheTutorialsFirstZoomMarksEveryTarget) {
    engine.store().SetInt(keys::GameStates, 0);
    mission_initial_work* roster = Roster("[]");
    // Works without the indicator list and with GameStates at 0, both of which keep
    // indicator_work_fun from showing anything.
    roster->turn_on_indicator_for_tutorialvl1();
    EXPECT_TRUE(Shown("Target1"));
    EXPECT_TRUE(Shown("Target2"));
}

// --- time behind the briefing ----------------------------------------------------------------------

class BriefingTimeTest : public CommandsFixture {
protected:
    /// A roster that may freeze time, and the briefing it reads.
    mission_initial_work* Roster(bool freeze) {
        engine.store().SetInt(keys::GameStates, 1);  // past the tutorial: the briefing waits for its button
        Load("name: Briefing\ncomponents: [ {mission_briefing_script: {}} ]\n");
        return Mission({}, std::string("isTimeScaleZero: ") + (freeze ? "true" : "false"));
    }
    void ShowBriefing(bool up) {
        auto* briefing = Find("Briefing")->GetComponent<mission_briefing_script>();
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_NE(briefing, nullptr);
        briefing->briefing_bool = up;
    }
};

TEST_F(BriefingTimeTest, TimeStopsBehindABriefingStillBeingRead) {
    struct Case {
        const char* what;
        bool freeze;
        bool briefingUp;
        float scale;
    } cases[] = {
        {"still reading", true, true, 0.0f},
        {"already playing", true, false, 1.0f},
        {"a mission that never freezes", false, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row ends with time stopped, so the scale is put back before the next row
        // begins.
        Time::SetTimeScale(1.0f);
        trace.Clear();
        Roster(c.freeze);
        ShowBriefing(c.briefingUp);
        // The freeze is due between 3.1 s and 3.3 s after the roster is built, so the scale must
        // still be 1 here.
        Advance(3.1f);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        Advance(0.2f);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
        // Counting the trace shows that time was stopped exactly once, not set to zero again on
        // later frames.
        EXPECT_EQ(trace.Count("timescale", {{"value", "0"}}), c.scale == 0.0f ? 1u : 0u);
        DestroyImmediateMission();
        // The briefing was loaded beside the mission, not inside it, so it needs its own removal
        // before the next row loads another of the same name.
        DestroyImmediate(Find("Briefing"));
    }
}

TEST_F(BriefingTimeTest, WithoutABriefingNothingFreezes) {
    Mission({}, "isTimeScaleZero: true");
    // Four seconds runs well past the moment at which a briefing still up would have stopped time.
    Advance(4.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(BriefingTimeTest, TheRosterIsTheMissionsWellKnownInstanceWhileItLives) {
    mission_initial_work* roster = Mission({}, "");
    EXPECT_EQ(mission_initial_work::instance.get(), roster);
    DestroyImmediateMission();
    // The shared instance must read as empty once the mission is destroyed. The raw roster pointer
    // is dangling by now and must not be used.
    EXPECT_FALSE(mission_initial_work::instance);
}

}  // namespace
}  // namespace sniper::test
