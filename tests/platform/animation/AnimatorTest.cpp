// How an animator plays its graph: the rifle's bolt cycle, parameters by name (declared
// or not), transitions on bools, ints, floats and triggers, Any State, Play, time scale.

#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixture.h"
#include "platform/trace/Trace.h"

namespace sniper::test {
namespace {

// --- the rifle's graph, from the game's content ----------------------------------------

class GunGraph : public ::testing::TestWithParam<float>, public AnimationFixture {
protected:
    // The graph comes from the game's content, not the test data, so editing the real Gun graph
    // can fail these tests.
    GunGraph() : AnimationFixture(SNIPER_CONTENT_DIR) {}
};

TEST_P(GunGraph, BoltTriggerPlaysBoltUntilPastNinetyPercentThenReturnsToIdle) {
    const float dt = GetParam();
    Animator* gun = Actor("Gun");
    ASSERT_TRUE(gun->IsInState("Idle"));
    gun->SetTrigger("Bolt");
    // A single frame takes the transition, clears the trigger and enters the state.
    engine.Frame(dt);
    ASSERT_TRUE(gun->IsInState("Bolt"));
    EXPECT_FALSE(gun->GetBool("Bolt")) << "the transition consumes its trigger";

    // Game code polls once a frame: it must see the bolt past 0.9 before the graph leaves.
    bool sawPastNinety = false;
    // Starts at 1 because the frame that entered Bolt is part of its length.
    int frames = 1;
    while (gun->IsInState("Bolt") && frames < 1000) {
        sawPastNinety = sawPastNinety || gun->CurrentNormalizedTime() > 0.9f;
        engine.Frame(dt);
        ++frames;
    }
    EXPECT_TRUE(sawPastNinety);
    EXPECT_TRUE(gun->IsInState("Idle"));
    // Time moves in whole steps: at 0.25 s the nearest totals are 0.75 s and 1.0 s, both within
    // the 0.5 s tolerance.
    EXPECT_NEAR(frames * dt, 0.8f, 2 * dt) << "Bolt lasts about 0.8 s";
    // The time now belongs to Idle, so the bolt's value above 0.9 must not carry over.
    EXPECT_LT(gun->CurrentNormalizedTime(), 0.9f);
}

// The last tenth of a 0.8 s bolt lasts 0.08 s, so a 0.25 s step can jump right over it; that is
// the hard case for polling.
INSTANTIATE_TEST_SUITE_P(FrameSteps, GunGraph, ::testing::Values(1.0f / 60, 1.0f / 20, 0.25f));

TEST(GunGraphStates, EachTriggerPlaysItsStateForItsLengthThenIdles) {
    struct Case {
        const char* trigger;
        float seconds;
    };
    // Each trigger shares its name with the state it leads to, so one string serves for both.
    for (Case c : {Case{"Shoot", 0.3f}, Case{"Bolt", 0.8f}, Case{"Reload", 2.0f}}) {
        SCOPED_TRACE(c.trigger);
        // A new engine for each case keeps triggers and states from leaking into the next.
        AnimationFixture f(SNIPER_CONTENT_DIR);
        Animator* gun = f.Actor("Gun");
        EXPECT_TRUE(gun->HasState(c.trigger));
        gun->SetTrigger(c.trigger);
        int frames = 0;
        // The body runs first because the state is entered only by a frame. If it were never
        // entered, the loop would end after one frame and the length check would fail.
        do {
            f.engine.Frame(1.0f / 60);
            ++frames;
        } while (gun->IsInState(c.trigger) && frames < 1000);
        EXPECT_TRUE(gun->IsInState("Idle"));
        EXPECT_NEAR(frames / 60.0f, c.seconds, 2.0f / 60);
    }
}

TEST(GunGraphStates, IdleTriggerCutsAReloadShortAndIsConsumedEvenInIdle) {
    AnimationFixture f(SNIPER_CONTENT_DIR);
    Animator* gun = f.Actor("Gun");
    gun->SetTrigger("Idle");
    f.engine.Frame(1.0f / 60);
    EXPECT_FALSE(gun->GetBool("Idle"));
    gun->SetTrigger("Bolt");
    // 0.2 s is well inside the 0.8 s bolt, so only a leftover trigger could have ended it by now.
    f.Advance(0.2f);
    EXPECT_TRUE(gun->IsInState("Bolt")) << "a stale Idle trigger would have cut the bolt";
    gun->SetTrigger("Idle");
    f.engine.Frame(1.0f / 60);
    EXPECT_TRUE(gun->IsInState("Idle"));
}

// --- a small actor graph from the test data ---------------------------------------------

class WalkerTest : public ::testing::Test, public AnimationFixture {};

TEST_F(WalkerTest, StartsInTheDefaultStateWithDeclaredDefaults) {
    Animator* a = Actor("Walker");
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), 0.0f);
    EXPECT_FALSE(a->GetBool("walk"));
    EXPECT_EQ(a->GetInteger("mood"), 0);
    EXPECT_TRUE(a->HasState("Run"));
    EXPECT_FALSE(a->HasState("run")) << "names are exact";
}

TEST_F(WalkerTest, NormalisedTimeGrowsPastOneOnALoopingState) {
    Animator* a = Actor("Walker");
    Advance(1.5f, 0.05f);
    EXPECT_TRUE(a->IsInState("Idle"));
    // Idle lasts 1 s, so 1.5 s reads as 1.5. At double speed the next 0.5 s adds 1.0, which gives
    // 2.5.
    EXPECT_NEAR(a->CurrentNormalizedTime(), 1.5f, 1e-3f);
    a->speed = 2;
    Advance(0.5f, 0.05f);
    EXPECT_NEAR(a->CurrentNormalizedTime(), 2.5f, 1e-3f);
}

TEST_F(WalkerTest, ParametersTheGraphDoesNotDeclareAreStoredAndReadBack) {
    Animator* a = Actor("Walker");
    Animator* bare = CreateGameObject("Bare")->AddComponent<Animator>();  // no graph at all
    // Storing parameters must work the same with a graph that lacks the names and with no graph at
    // all.
    for (Animator* x : {a, bare}) {
        x->SetBool("Rifle Idle", true);
        x->SetInteger("Shop_anim", 3);
        x->SetFloat("Blend", 0.75f);
        x->SetTrigger("Firing Rifle");
        EXPECT_TRUE(x->GetBool("Rifle Idle"));
        EXPECT_FALSE(x->GetBool("Rifle_Idle")) << "a different parameter";
        EXPECT_EQ(x->GetInteger("Shop_anim"), 3);
        EXPECT_FLOAT_EQ(x->GetFloat("Blend"), 0.75f);
        EXPECT_TRUE(x->GetBool("Firing Rifle"));
        x->ResetTrigger("Firing Rifle");
        EXPECT_FALSE(x->GetBool("Firing Rifle"));
        x->SetFloat("Shop_anim", 1.5f);  // an undeclared name takes the type last set
        EXPECT_FLOAT_EQ(x->GetFloat("Shop_anim"), 1.5f);
    }
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(bare->CurrentStateName(), "");
}

TEST_F(WalkerTest, ValuesSetWithAnotherTypeAreConvertedToTheDeclaredType) {
    Animator* a = Actor("Walker");
    // A float set on a declared integer loses its fraction: 3.9 is stored as 3, not rounded to 4.
    a->SetFloat("mood", 3.9f);
    EXPECT_EQ(a->GetInteger("mood"), 3);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(a->IsInState("Angry")) << "mood == 3 after truncation";
    // Any nonzero integer turns a declared bool on, and the 5 itself is lost: it reads back as
    // 1.0.
    a->SetInteger("walk", 5);
    EXPECT_TRUE(a->GetBool("walk"));
    EXPECT_FLOAT_EQ(a->GetFloat("walk"), 1.0f);
}

TEST_F(WalkerTest, BoolIntAndFloatConditionsDriveTheTransitions) {
    // The steps share one animator and get one frame each, so every step starts from the state and
    // parameter values the previous ones left. Their order matters.
    struct Step {
        const char* what;
        void (*set)(Animator&);
        const char* state;
    };
    const Step steps[] = {
        {"walk true", [](Animator& a) { a.SetBool("walk", true); }, "Walk"},
        {"pace at 2.5 is not above", [](Animator& a) { a.SetFloat("pace", 2.5f); }, "Walk"},
        {"pace above 2.5", [](Animator& a) { a.SetFloat("pace", 2.6f); }, "Run"},
        {"pace below 2.5", [](Animator& a) { a.SetFloat("pace", 1.0f); }, "Walk"},
        {"walk false", [](Animator& a) { a.SetBool("walk", false); }, "Idle"},
        {"mood 2", [](Animator& a) { a.SetInteger("mood", 2); }, "Idle"},
        {"mood equals 3", [](Animator& a) { a.SetInteger("mood", 3); }, "Angry"},
        {"mood not 3", [](Animator& a) { a.SetInteger("mood", 4); }, "Idle"},
    };
    Animator* a = Actor("Walker");
    for (const Step& s : steps) {
        s.set(*a);
        engine.Frame(1.0f / 60);
        EXPECT_EQ(a->CurrentStateName(), s.state) << s.what;
    }
}

TEST_F(WalkerTest, OneTransitionPerStepAndEachEntryStartsAtZero) {
    Animator* a = Actor("Walker");
    a->SetBool("walk", true);
    a->SetFloat("pace", 3);
    // Both conditions hold already, yet the frame goes only from Idle to Walk; Run has to wait for
    // the next one.
    engine.Frame(0.1f);
    EXPECT_TRUE(a->IsInState("Walk"));
    // The new state starts at zero and then receives the whole frame: 0.1 s of a 1 s Walk. Run
    // below gets 0.1 / 0.5 = 0.2, with nothing carried over from Walk.
    EXPECT_NEAR(a->CurrentNormalizedTime(), 0.1f, 1e-5f);
    engine.Frame(0.1f);
    EXPECT_TRUE(a->IsInState("Run"));
    EXPECT_NEAR(a->CurrentNormalizedTime(), 0.2f, 1e-5f) << "Run is 0.5 s long";
}

TEST_F(WalkerTest, AnyStateTriggerReachesDieFromEveryStateAndDoesNotRestartIt) {
    for (const char* from : {"Idle", "Walk", "Run", "Angry"}) {
        Animator* a = Actor("Walker", from);
        // Play puts the actor straight into the state under test, without the parameters that
        // normally lead there.
        a->Play(from);
        a->SetTrigger("die");
        engine.Frame(1.0f / 60);
        EXPECT_TRUE(a->IsInState("Die")) << from;
        EXPECT_FALSE(a->GetBool("die")) << "consumed";
    }
    Animator* a = Actor("Walker", "Again");
    a->SetTrigger("die");
    // The first of these frames enters Die, so 0.5 s of its 2 s gives 0.25. The later 0.05 s frame
    // adds 0.025, whereas a restart would drop the value to 0.025.
    Advance(0.5f, 0.05f);
    const float before = a->CurrentNormalizedTime();
    a->SetTrigger("die");
    engine.Frame(0.05f);
    EXPECT_TRUE(a->IsInState("Die"));
    EXPECT_GT(a->CurrentNormalizedTime(), before) << "Any State does not re-enter the state it is in";
    EXPECT_TRUE(a->GetBool("die")) << "an unused trigger stays set";
}

TEST_F(WalkerTest, ATriggerStaysSetUntilATransitionUsesIt) {
    // The fixture's own engine reads the test data; the Gun graph needs a second engine on the
    // game's content.
    AnimationFixture gunEngine(SNIPER_CONTENT_DIR);
    Animator* gun = gunEngine.Actor("Gun");
    gun->SetTrigger("Reload");
    gunEngine.engine.Frame(1.0f / 60);
    gun->SetTrigger("Bolt");  // Reload leaves only at its end
    gunEngine.Advance(1.0f);
    EXPECT_TRUE(gun->IsInState("Reload"));
    EXPECT_TRUE(gun->GetBool("Bolt"));
    // About 2.1 s have now passed, enough to finish the 2 s Reload but too little for the 0.8 s
    // Bolt that follows to end as well.
    gunEngine.Advance(1.1f);
    EXPECT_TRUE(gun->IsInState("Bolt")) << "back in Idle, the waiting trigger fires";
}

TEST_F(WalkerTest, PlayJumpsToAStateAtAGivenTimeAndIgnoresUnknownStates) {
    Animator* a = Actor("Walker");
    // Play acts at once, without a frame, and its second argument is normalised time: 0.5 is 1 s
    // into the 2 s Die.
    a->Play("Die", 0.5f);
    EXPECT_TRUE(a->IsInState("Die"));
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), 0.5f);
    a->Play("Nowhere");
    EXPECT_TRUE(a->IsInState("Die"));
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), 0.5f);
    engine.Frame(0.2f);
    EXPECT_NEAR(a->CurrentNormalizedTime(), 0.6f, 1e-5f) << "Die is 2 s long";
    a->Play("Walk");
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), 0.0f);
}

TEST_F(WalkerTest, TimeScaleZeroFreezesTimeAndTransitions) {
    Animator* a = Actor("Walker");
    Advance(0.25f, 0.05f);
    const float before = a->CurrentNormalizedTime();
    engine.SetTimeScale(0);
    // The value is stored while time stands still and takes effect in the first frame after time
    // moves again.
    a->SetBool("walk", true);
    Advance(1.0f, 0.05f);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), before);
    engine.SetTimeScale(0.5f);
    engine.Frame(0.1f);
    EXPECT_TRUE(a->IsInState("Walk"));
    // 0.1 s at half scale is 0.05 s of the 1 s Walk.
    EXPECT_NEAR(a->CurrentNormalizedTime(), 0.05f, 1e-5f) << "scaled time";
}

TEST_F(WalkerTest, SpeedZeroHoldsThePoseButParametersStillSwitchState) {
    Animator* a = Actor("Walker");
    // Unlike a time scale of zero, a speed of zero stops only the state's own time; transitions
    // are still evaluated.
    a->speed = 0;
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), 0.0f);
    a->SetTrigger("die");
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(a->IsInState("Die"));
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), 0.0f);
}

TEST_F(WalkerTest, ADisabledAnimatorOrInactiveObjectStandsStillAndKeepsItsState) {
    Animator* off = Actor("Walker", "Off");
    Animator* hidden = Actor("Walker", "Hidden");
    for (Animator* a : {off, hidden}) a->SetBool("walk", true);
    // Both actors enter Walk and stand at 0.1 before they are switched off, which is the value
    // they must still hold afterwards.
    engine.Frame(0.1f);
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    off->SetFloat("pace", 3);  // setting parameters while off still works
    Advance(0.5f, 0.1f);
    for (Animator* a : {off, hidden}) {
        EXPECT_TRUE(a->IsInState("Walk"));
        EXPECT_NEAR(a->CurrentNormalizedTime(), 0.1f, 1e-5f);
    }
    off->SetEnabled(true);
    hidden->gameObject()->SetActive(true);
    // The 0.5 s spent switched off is not made up. One actor acts on the pace set meanwhile and
    // moves to Run; the other adds just this frame, 0.1 + 0.1 = 0.2.
    engine.Frame(0.1f);
    EXPECT_TRUE(off->IsInState("Run"));
    EXPECT_NEAR(hidden->CurrentNormalizedTime(), 0.2f, 1e-5f);
}

TEST_F(WalkerTest, ALoopingExitTimeCountsOnlyWhenAPassCrossesIt) {
    Animator* a = Actor("Blinker");
    Advance(0.7f, 0.1f);  // past 0.5 with blink off
    a->SetBool("blink", true);
    // The total is now 0.8 s, and having passed the exit time earlier is not enough. The next 0.7
    // s brings it to 1.5 s, by when the following pass has crossed 0.5.
    engine.Frame(0.1f);
    EXPECT_TRUE(a->IsInState("Open")) << "0.5 of this pass is behind";
    Advance(0.7f, 0.1f);
    EXPECT_TRUE(a->IsInState("Shut")) << "fires when the next pass crosses 0.5";
}

TEST_F(WalkerTest, AnAnyStateExitTimeFiresWithNothingElseChanging) {
    Animator* a = Actor("Alarm");
    // No parameter is set in this test: time alone must fire the transition, somewhere between 0.4
    // s and 0.6 s.
    Advance(0.4f, 0.1f);
    EXPECT_TRUE(a->IsInState("Quiet"));
    Advance(0.2f, 0.1f);
    EXPECT_TRUE(a->IsInState("Ringing"));
    Advance(2.0f, 0.1f);
    EXPECT_TRUE(a->IsInState("Ringing")) << "Any State does not re-enter the state it is in";
}

TEST_F(WalkerTest, StateChangesReachTheTraceOnlyWhenSwitchedOn) {
    TraceRecorder trace(engine.trace());
    Animator* a = Actor("Walker");
    a->SetBool("walk", true);
    engine.Frame(0.1f);
    // The move to Walk did happen but left no event, as tracing of states is off by default.
    // Switching it on does not report earlier changes.
    EXPECT_EQ(trace.Count("anim"), 0u);
    service->SetTraceStates(true);
    a->SetBool("walk", false);
    engine.Frame(0.1f);
    EXPECT_EQ(trace.Count("anim", {{"path", "Actor"}, {"state", "Idle"}}), 1u);
}

TEST_F(WalkerTest, AnimatorsLoadFromContentWithTheirFields) {
    std::vector<ContentError> errors;
    // The text is YAML, so the indentation inside the raw string is part of the data.
    GameObject* go = engine.content().LoadObjectFromText(R"(
name: Guard
components:
  - Animator: { controller: Walker, speed: 0.5, applyRootMotion: true }
)",
                                                         nullptr, &errors);
    ASSERT_TRUE(go) << (errors.empty() ? "" : errors.front().ToString());
    auto* a = go->GetComponent<Animator>();
    EXPECT_EQ(a->controller.name(), "Walker");
    EXPECT_TRUE(a->applyRootMotion);
    a->SetBool("walk", true);
    engine.Frame(0.2f);
    EXPECT_TRUE(a->IsInState("Walk"));
    // The loaded speed of 0.5 applies: 0.2 s of frame time moves the 1 s Walk by 0.1.
    EXPECT_NEAR(a->CurrentNormalizedTime(), 0.1f, 1e-5f);
    // The original is in Walk at this point, so the clone shows that the controller is copied but
    // neither the current state nor the parameter that led to it.
    GameObject* copy = Instantiate(go);
    auto* b = copy->GetComponent<Animator>();
    EXPECT_EQ(b->controller.name(), "Walker");
    EXPECT_TRUE(b->IsInState("Idle")) << "a clone starts from the graph's defaults";
}

TEST_F(WalkerTest, ContentCanTriggerAndPlayThroughMethodBindings) {
    Animator* a = Actor("Walker");
    const MethodInfo* trigger = a->Class()->FindMethod("SetTrigger");
    const MethodInfo* play = a->Class()->FindMethod("Play");
    // A method missing from the class's bindings would come back null, so the test stops before
    // invoking it.
    ASSERT_TRUE(trigger && play);
    // Only the name is passed; the start time can be left out when Play is called through its
    // binding.
    play->invoke(*a, std::string("Angry"));
    EXPECT_TRUE(a->IsInState("Angry"));
    trigger->invoke(*a, std::string("die"));
    engine.Frame(0.1f);
    EXPECT_TRUE(a->IsInState("Die"));
}

}  // namespace
}  // namespace sniper::test
