// The staging scripts of the campaign missions on small fixtures: a chain that meets a
// failed guard ends for good; thresholds on the targets left, exact against at most; the
// conversation that is cut short; the countdown; the planners who grow nervous one death at
// a time; the dog and the bag; the siren that outlasts the briefing.
#include <gtest/gtest.h>

#include "LevelScriptFixture.h"
#include "levels/FailDueToInnocentKill.h"
#include "levels/Level21Work.h"
#include "levels/Level22Work.h"
#include "levels/Level26Work.h"
#include "levels/Level36Work.h"
#include "levels/Level3Work.h"
#include "levels/StopManForLevel26.h"
#include "levels/level_16.h"
#include "levels/level_7_hanging_rope.h"
#include "mission/DecreaseCounter.h"
#include "platform/audio/AudioSource.h"

namespace sniper::test {
namespace {

// --- timed chains -------------------------------------------------------------------------------

class Level22Test : public LevelScriptTest {
protected:
    void SetUp() override {
        LevelScriptTest::SetUp();
        Roster("Car, Target");
        // Car and target start inactive, so each activation seen later is the script's. Roster is
        // called before Mission because Mission writes the names into the YAML it loads.
        Mission(Actor("Car", "", false) + Actor("Target", "", false), 1,
                "  - name: Script\n    components:\n      - Level22Work: { TargetCar: Car, RealTarget: Target, "
                "TimeToEnableCar: 1, TimeToEnableTarget: 2 }\n");
    }
};

TEST_F(Level22Test, TheCarBringsTheTargetWhoWalksOffWhileTheCarDrivesOn) {
    Advance(1.1f);
    EXPECT_TRUE(Part("Car")->activeSelf());
    EXPECT_FALSE(Part("Target")->activeSelf());
    // The sum spells out the legs: the 2 s of TimeToEnableTarget, half a second, then one more.
    // With the 1.1 s already run, the target is checked at 4.6 s and his walk at 6.7 s.
    Advance(2.0f + 0.5f + 1.0f);  // the car stops, the target gets out
    EXPECT_TRUE(Part("Target")->activeSelf());
    EXPECT_TRUE(Level22Work::instance->target_on_ground);
    Advance(2.1f);
    EXPECT_TRUE(Ai("Target")->walk);
    EXPECT_TRUE(Anim("Target")->GetBool("Walk"));
}

TEST_F(Level22Test, AGuardThatFindsTheKillingShotInFlightEndsTheChain) {
    // Set while the first call, due at 1 s, is still pending, so its guard fails. A failed guard
    // does not schedule the next step, which is why resetting Var1 below brings nothing back even
    // after 10 s.
    Gun::Var1 = 1;
    Advance(1.1f);
    EXPECT_FALSE(Part("Car")->activeSelf());
    Gun::Var1 = 0;  // nothing restarts the chain
    Advance(10.0f);
    EXPECT_FALSE(Part("Car")->activeSelf());
    EXPECT_FALSE(Part("Target")->activeSelf());
    EXPECT_FALSE(Level22Work::instance->target_on_ground);
}

// --- thresholds on the targets left ----------------------------------------------------------

TEST_F(LevelScriptTest, ExactCountsFireOnlyOnTheirCountAndUpperBoundsOnAnyCountBelow) {
    // Level24Work wants exactly 3 and Level25Work exactly 1, so a jump past the number, 4 to 2 or
    // 3 to 0, does not run them. Level30Work and Level41Work take an upper bound: 6 to 2 runs but
    // 6 to 5 does not, and 9 to 7 runs but 9 to 8 does not.
    struct Case {
        const char* script;
        int from, to;  ///< targets left before and after the jump
        bool runs;
    } cases[] = {
        {"Level24Work", 4, 3, true},  {"Level24Work", 4, 2, false}, {"Level25Work", 2, 1, true},
        {"Level25Work", 3, 0, false}, {"Level30Work", 6, 2, true},  {"Level30Work", 6, 5, false},
        {"Level41Work", 9, 7, true},  {"Level41Work", 9, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + std::to_string(c.from) + " -> " + std::to_string(c.to));
        Roster("Runner");
        const bool assassins = std::string(c.script) == "Level30Work" || std::string(c.script) == "Level41Work";
        Mission(Actor("Runner"), c.from,
                "  - name: Script\n    components:\n      - " + std::string(c.script) +
                    (assassins ? ": { WhiteAssasin1: Runner }\n" : ": {}\n"));
        // The wait keeps the starting count, so the script is armed before the change and the
        // check below shows that it has not run by itself. The count is then moved in one jump,
        // without passing through the numbers between.
        Advance(2.5f);  // armed
        EXPECT_FALSE(Ai("Runner")->run);
        Left(c.to);
        Advance(1.5f);
        EXPECT_EQ(Ai("Runner")->run || Anim("Runner")->GetBool("Nervous"), c.runs) << "runs or panics";
        Destroy(Find("Mission"));
        Destroy(Find("HUD"));
        Frames(1);
    }
}

TEST_F(LevelScriptTest, TheAssassinsHaltWhenNoTargetIsLeft) {
    Roster("A, B");
    // A is in the first wave and B in the last. Four left lets the waves start, which together
    // with the 6 to 5 case above puts the limit at 4. After the drop, A is checked at 1.1 s and B
    // at 8.1 s.
    Mission(Actor("A") + Actor("B"), 6,
            "  - name: Script\n    components:\n      - Level30Work: { WhiteAssasin1: A, BlackAssasin5: B }\n");
    Advance(1.5f);
    Left(4);
    Advance(1.1f);
    EXPECT_TRUE(Ai("A")->run);
    EXPECT_FALSE(Ai("B")->run) << "the last wave is seven seconds later";
    Advance(7.0f);
    EXPECT_TRUE(Ai("B")->run);
    Left(0);
    Advance(5.0f);  // a halt takes effect four seconds after it is given
    EXPECT_FALSE(Ai("A")->run);
    EXPECT_FALSE(Ai("B")->run);
}

// --- the conversation at the stop box ---------------------------------------------------------

class Level26Test : public LevelScriptTest {
protected:
    void Play(int leftAtMeeting) {
        Roster("Rick, Buyer");
        Mission(Actor("Rick") + Actor("Buyer"), 2,
                "  - name: Box\n    components:\n      - StopManForLevel26: {}\n"
                "  - name: Script\n    components:\n      - Level26Work: { stoping_box: \"Mission/Box#StopManForLevel26\", "
                "RealTarget1: Rick, RealTarget2: Buyer }\n");
        Advance(0.5f);
        // The count must be set before the flag is cleared: it is the number left at the meeting
        // that chooses between the talk and the run.
        Left(leftAtMeeting);
        // Rick reaches the box: it stops him and clears its flag.
        Part("Box")->GetComponent<StopManForLevel26>()->flag = false;
        Frames(2);
    }
};

TEST_F(Level26Test, AfterTenSecondsOfTalkThePairWalksOnAndTheBuyerIsArmed) {
    Play(2);
    EXPECT_EQ(Part("Buyer")->tag(), "Criminal");
    Advance(9.5f);
    EXPECT_FALSE(Ai("Rick")->walk);
    Advance(1.0f);
    EXPECT_TRUE(Ai("Rick")->walk);
    EXPECT_TRUE(Ai("Buyer")->walk);
    EXPECT_FALSE(Anim("Buyer")->GetBool("Talking"));
}

TEST_F(Level26Test, WithOneTargetLeftAtTheMeetingThePairStaysAndEveryoneRuns) {
    Play(1);
    Advance(11.0f);
    EXPECT_FALSE(Ai("Rick")->walk);
    EXPECT_TRUE(Ai("Buyer")->run) << "exactly one left: everyone runs a second later";
}

// --- the countdown ----------------------------------------------------------------------------

TEST_F(LevelScriptTest, TheCountdownFailsAtZeroOnceAndStopsWhenTheLastTargetFalls) {
    for (bool lastKilled : {false, true}) {
        SCOPED_TRACE(lastKilled ? "last target killed" : "time out");
        AnalyticScript::totalNumberOfFailed = 0;
        // Fails() counts over the whole trace; without this, the failure of the time-out round
        // would still be counted in the second.
        trace.Clear();  // the failures of this round only
        Roster("");
        Mission("", 1, "  - name: Script\n    components:\n      - Level36Work: { time: 5, TimeFlag: true }\n");
        auto* countdown = Part("Script")->GetComponent<Level36Work>();
        Advance(3.1f);
        EXPECT_EQ(countdown->time, 2);
        if (lastKilled) Left(0);
        // Two seconds are left on the clock, so five reach past zero: a time of 0 and a single
        // failure show that it stops there, while in the other round it stays frozen at 2.
        Advance(5.0f);
        EXPECT_EQ(countdown->time, lastKilled ? 2 : 0);
        EXPECT_EQ(Fails(), lastKilled ? 0 : 1);
        Destroy(Find("Mission"));
        Destroy(Find("HUD"));
        Frames(1);
    }
}

// --- the planners -----------------------------------------------------------------------------

TEST_F(LevelScriptTest, WithTwoPlannersGoneBothReactionsRunInOrder) {
    Roster("Fat, Black, Blue, Ch1, Ch2");
    Mission(Actor("Fat") + Actor("Black") + Actor("Blue") + Actor("Ch1") + Actor("Ch2"), 3,
            "  - { name: Path, active: false }\n"
            "  - name: Script\n    components:\n      - Level21Work: { Fat: Fat, Black: Black, Blue: Blue, Ch1: Ch1, "
            "Ch2: Ch2, PathFor1Ch: Path }\n");
    auto* script = Part("Script")->GetComponent<Level21Work>();
    Kill("Fat");
    Kill("Black");
    // One call meets two deaths, so both reactions happen in it: Blue grows nervous, and Ch1 and
    // Ch2 run as the path is switched on. It is made directly, as no death call is bound to the
    // actors here.
    script->DoAnimation();
    EXPECT_TRUE(Anim("Blue")->GetBool("Nervous"));
    EXPECT_FALSE(Anim("Fat")->GetBool("Nervous")) << "the dead are left alone";
    EXPECT_TRUE(Anim("Ch1")->GetBool("Run"));
    EXPECT_TRUE(Anim("Ch2")->GetBool("Run"));
    EXPECT_TRUE(Part("Path")->activeSelf());
}

// --- the dog and the bag -----------------------------------------------------------------------

class Level3Test : public LevelScriptTest {
protected:
    void SetUp() override {
        LevelScriptTest::SetUp();
        Roster("Dog, Target, Friend");
        // Target starts as an innocent: the fail script is on and the counter script off. The
        // pick-up reverses the two, so both must be present from the start.
        Mission(Actor("Dog", "      - AudioSource: { playOnAwake: false }\n") +
                    Actor("Target", "      - FailDueToInnocentKill: {}\n      - DecreaseCounter: { enabled: false }\n") +
                    Actor("Friend"),
                1,
                "  - { name: DogsBag }\n  - { name: RealBag, active: false }\n  - { name: RealBag2, active: false }\n"
                "  - name: Script\n    components:\n      - Level3Work: { Dog: Dog, DogsBag: DogsBag, RealBag: RealBag, "
                "RealBag2: RealBag2, RealTarget: Target, pasive_Target2: Friend, dog_stoping_time: 2 }\n");
    }
};

TEST_F(Level3Test, TheTargetPicksUpTheBagAndBecomesTheTarget) {
    Advance(2.1f);
    EXPECT_TRUE(Anim("Dog")->GetBool("Barking"));
    EXPECT_TRUE(Part("RealBag")->activeSelf());
    Advance(0.5f);
    EXPECT_TRUE(Ai("Target")->walk);
    // The readings follow one chain: bark at 2.1 s, walk at 2.6, pick-up at 10.1, second bag at
    // 13.2. It starts from dog_stoping_time, 2 here, so another value would call for other waits.
    Advance(7.5f);
    EXPECT_TRUE(Anim("Target")->GetBool("Pick"));
    EXPECT_EQ(Part("Target")->tag(), "floor");
    EXPECT_FALSE(Part("Target")->GetComponent<FailDueToInnocentKill>()->IsEnabled());
    EXPECT_TRUE(Part("Target")->GetComponent<DecreaseCounter>()->IsEnabled());
    Advance(3.1f);
    EXPECT_TRUE(Part("RealBag2")->activeSelf());
    EXPECT_TRUE(Anim("Target")->GetBool("Walk"));
}

TEST_F(Level3Test, TheAlarmsJustRunEndsTheWalkAndPickUp) {
    Advance(2.1f);
    Level3Work::instance->just_run = true;
    // The flag goes up between the bark and the walk, and 12 s carry the clock to 14.1 s, past the
    // pick-up checked at 10.1 s in the test above, so its absence is not a matter of waiting too
    // briefly.
    Advance(12.0f);
    EXPECT_FALSE(Anim("Target")->GetBool("Pick"));
    EXPECT_NE(Part("Target")->tag(), "floor");
    EXPECT_TRUE(Part("Target")->GetComponent<FailDueToInnocentKill>()->IsEnabled());
    EXPECT_TRUE(Anim("Dog")->GetBool("Run")) << "the dog still runs off after barking";
}

// --- the rope slide -----------------------------------------------------------------------------

TEST_F(LevelScriptTest, TheRopeSlideVisitsItsPointsAndKeepsItsPlaceAfterTheLast) {
    Roster("");
    Mission("  - name: Climber\n    position: [0, 10, 0]\n    components:\n"
            "      - Rigidbody: { useGravity: false }\n"
            "      - level_7_hanging_rope: { move_points: [P1, P2] }\n",
            1, "  - { name: P1, position: [0, 8, 0] }\n  - { name: P2, position: [0, 6, 1] }\n");
    auto* rope = Part("Climber")->GetComponent<level_7_hanging_rope>();
    Advance(20.0f);
    // current ends at 2, one past the last index, which marks the slide as finished.
    EXPECT_EQ(rope->current, 2);
    const Vector3 at = Part("Climber")->transform()->position();
    // The slide may end a little short of P2, so 0.6 is allowed; the place reached is kept in at,
    // and the tighter 0.05 then measures drift from there, not from the point.
    EXPECT_LT(glm::length(at - Vector3{0, 6, 1}), 0.6f);
    Advance(3.0f);
    EXPECT_LT(glm::length(Part("Climber")->transform()->position() - at), 0.05f) << "he stays where he is";
}

// --- the siren --------------------------------------------------------------------------------

TEST_F(LevelScriptTest, TheSirenWaitsForTheArmedCounterThenStopsWhenItStandsDown) {
    Roster("");
    EnemyCounter* counter = nullptr;
    Mission("", 1, "  - name: Siren\n    components:\n      - AudioSource: { clip: police_siren, loop: true, playOnAwake: false }\n"
                   "      - level_16: { police_siren_sound: \"Mission/Siren#AudioSource\" }\n");
    counter = EnemyCounter::instance.get();
    auto* siren = Part("Siren")->GetComponent<AudioSource>();
    // With playOnAwake off, it is the script that started the siren. Mission runs a frame before
    // it sets enemyCheck, so the script has already met an unarmed counter, and that must not
    // silence it; later the same false value does, because the counter was armed in between.
    EXPECT_TRUE(siren->isPlaying());
    Frames(2);
    EXPECT_TRUE(siren->isPlaying());
    counter->enemyCheck = false;  // the last target is down
    Frames(1);
    EXPECT_FALSE(siren->isPlaying());
    EXPECT_EQ(level_16::instance.get(), Part("Siren")->GetComponent<level_16>());
}

}  // namespace
}  // namespace sniper::test
