// The tutorial's guided sequence: the zoom step, the aim check, the fire step, the aim
// prompt hook and the typed instructions.
#include <gtest/gtest.h>

#include "mission/TypewriterText.h"
#include "mission/tutorial/TutorialFixture.h"
#include "platform/ui/Text.h"

namespace sniper::test {
namespace {

// Times here count from playStart, which StartTutorial sets one frame after the lesson is enabled.
// The two waits below put the checks at 0.25 s and 0.55 s, on either side of the half-second mark
// where the zoom step opens.
TEST_F(TutorialTest, TheSequenceOpensOnTheZoomStepHalfASecondIntoPlay) {
    StartTutorial();
    EXPECT_TRUE(Shown("TutorialCanvas/Overlay"));
    EXPECT_FALSE(Shown("HUD/ControllerPanel/SwipeArea"));
    EXPECT_FALSE(Shown("HUD/ControllerPanel/StealthButton"));
    EXPECT_FALSE(Shown("TutorialCanvas/Overlay/FireArrow"));

    Advance(0.25f);
    EXPECT_FALSE(Shown(kFireBtn));
    EXPECT_FALSE(Shown(kSlider));
    EXPECT_FALSE(Shown("TutorialCanvas/Overlay/AimPrompt"));

    Advance(0.3f);
    EXPECT_TRUE(Shown(kSlider));
    EXPECT_TRUE(Shown("TutorialCanvas/Overlay/Hand"));
    EXPECT_TRUE(Shown("TutorialCanvas/Overlay/HandleOutline"));
    EXPECT_FALSE(Shown(kFireBtn));

    const auto start = Since("Game_Start");
    const auto zoom = Since("Tutorial_zoom_start");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(zoom.size(), 1u);
    // The stamps are relative to playStart and can only fall on a frame, hence a small tolerance
    // rather than equality.
    EXPECT_NEAR(start[0], 0.0, 0.02);
    EXPECT_NEAR(zoom[0], 0.5, 0.02);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Game_Start"}, {"params", R"({"start":1})"}}), 1u);
}

// A slider value to set during the zoom step, and whether that value should open the fire step.
struct ZoomCase {
    float value;
    bool fireStep;
};

class TutorialZoomTest : public TutorialTest, public ::testing::WithParamInterface<ZoomCase> {};

// The slider is moved at 0.6 s, once the zoom step is open. The checks 0.05 s and 0.15 s after the
// frame that follows then bracket the 0.1 s delay before the fire button appears.
TEST_P(TutorialZoomTest, ZoomingInPastMinusThirtyShowsTheFireButtonATenthLater) {
    const ZoomCase c = GetParam();
    StartTutorial();
    Advance(0.6f);
    ASSERT_TRUE(Input::SetValue(Find(kSlider), c.value));
    Frames(1);
    const double zoomed = Time::time() - playStart;
    Advance(0.05f);
    EXPECT_FALSE(Shown(kFireBtn));
    Advance(0.1f);
    EXPECT_EQ(FireStepShown(), c.fireStep);
    // flag stays true while the zoom step is waiting and drops once zooming has opened the fire
    // step.
    EXPECT_EQ(lesson()->flag, !c.fireStep);
    if (!c.fireStep) return;

    const auto shoot = Since("Tutorial_Shoot_enable");
    ASSERT_EQ(shoot.size(), 1u);
    EXPECT_NEAR(shoot[0], zoomed + 0.1, 0.04);
    // The view is free to aim; the slider and the hand have done their part.
    EXPECT_TRUE(Shown("HUD/ControllerPanel/SwipeArea"));
    EXPECT_FALSE(Shown(kSlider));
    EXPECT_FALSE(Shown("TutorialCanvas/Overlay/Hand"));
    // The target's indicator comes on.
    EXPECT_TRUE(Shown("Level_tutorial(Clone)/Targets/Hacker/Indicator"));

    // Other analytics events may lie between these, so the list is cut down to the three tutorial
    // names. Order and repeats survive the filter, so an event sent twice fails the comparison
    // too.
    std::vector<std::string> order;
    for (const auto* e : trace.Find("analytics")) order.push_back(e->FieldText("name"));
    const std::vector<std::string> expected{"Game_Start", "Tutorial_zoom_start", "Tutorial_Shoot_enable"};
    std::vector<std::string> tutorialEvents;
    for (const auto& n : order)
        if (std::find(expected.begin(), expected.end(), n) != expected.end()) tutorialEvents.push_back(n);
    EXPECT_EQ(tutorialEvents, expected);
}

// The values -30 and -29 pin the boundary: -30 itself does not count as zoomed in, the next whole
// value does.
INSTANTIATE_TEST_SUITE_P(SliderValues, TutorialZoomTest,
                         ::testing::Values(ZoomCase{-35, false}, ZoomCase{-30, false}, ZoomCase{-29, true},
                                           ZoomCase{-10, true}));

// The fire step has a second way in, which leaves the slider alone. Aiming clears flag_ray and not
// flag, so the two flags show which route opened the step.
TEST_F(TutorialTest, AimingAtTheTargetWithoutZoomingAlsoShowsTheFireButton) {
    StartTutorial();
    Advance(0.6f);
    ASSERT_FALSE(FireStepShown());
    AimAt(kHead);
    Frames(2);
    EXPECT_TRUE(FireStepShown());
    EXPECT_FALSE(lesson()->flag_ray);
    EXPECT_TRUE(lesson()->flag);  // the zoom step is still open
    EXPECT_EQ(Since("Tutorial_Shoot_enable").size(), 1u);
}

// Two seconds is well past the opening of the zoom step, and neither the slider nor the view is
// touched, so flag_ray must still be waiting for the aim.
TEST_F(TutorialTest, LookingAwayFromTheTargetOpensNoStep) {
    StartTutorial();
    Advance(2.0f);
    EXPECT_FALSE(FireStepShown());
    EXPECT_TRUE(lesson()->flag_ray);
    EXPECT_TRUE(Since("Tutorial_Shoot_enable").empty());
}

TEST_F(TutorialTest, TheAimPromptHookShowsThePromptAndItsInstruction) {
    StartTutorial();
    Advance(0.6f);
    lesson()->rotation_object_on();
    EXPECT_TRUE(Shown("TutorialCanvas/Overlay/AimPrompt"));
    EXPECT_TRUE(Shown("HUD/ControllerPanel/SwipeArea"));
    EXPECT_FALSE(Shown("TutorialCanvas/Overlay/Hand"));
    EXPECT_FALSE(Shown(kSlider));
    EXPECT_EQ(trace.Count("analytics", {{"name", "Level_tutorial_aim"}}), 1u);
    // At one character every 0.05 s, five seconds is time for about a hundred characters. The text
    // is then compared with the last typing step, which is the finished instruction.
    Advance(5.0f);
    EXPECT_EQ(Instruction(), TypewriterSteps(lesson()->texts_of_aniamtions[1]).back());

    // The fire step takes the prompt away.
    lesson()->rotation_object_off();
    EXPECT_FALSE(Shown("TutorialCanvas/Overlay/AimPrompt"));
}

// The first character appears within the call itself. "Zoom in" has seven characters, so the other
// six need 6 x 0.05 = 0.3 s, and the 0.35 s advanced below covers them.
TEST_F(TutorialTest, InstructionsAreTypedOneCharacterEveryTwentiethOfASecond) {
    StartTutorial();
    lesson()->texts_of_aniamtions = {"Zoom in", "", "Press <color=#ff0000>FIRE</color> now"};
    Advance(0.6f);  // past the zoom step's own typing start
    lesson()->play_text_anim_fun(0);
    EXPECT_EQ(Instruction(), "Z");
    Advance(0.05f);
    EXPECT_EQ(Instruction(), "Zo");
    Advance(0.3f);
    EXPECT_EQ(Instruction(), "Zoom in");

    // A new instruction replaces one still being typed, colour runs letter by letter.
    lesson()->play_text_anim_fun(0);
    Advance(0.1f);
    // This starts 0.1 s into the first text, which must not go on typing over the new one. The
    // finished text keeps a separate colour tag pair around each letter of FIRE.
    lesson()->play_text_anim_fun(2);
    Advance(2.0f);
    EXPECT_EQ(Instruction(),
              "Press <color=#ff0000>F</color><color=#ff0000>I</color><color=#ff0000>R</color>"
              "<color=#ff0000>E</color> now");

    // An instruction the scene does not have stops the typing and types nothing.
    lesson()->play_text_anim_fun(0);
    // Index 7 lies outside the three texts set above. The "Z" typed at once by the call before it
    // stays, although a second would have been enough to finish "Zoom in".
    lesson()->play_text_anim_fun(7);
    Advance(1.0f);
    EXPECT_EQ(Instruction(), "Z");
}

}  // namespace
}  // namespace sniper::test
