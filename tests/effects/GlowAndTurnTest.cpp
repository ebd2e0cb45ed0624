// The upgrade glow, the gun's turn-in, texture scrolling and the light curve.
#include <gtest/gtest.h>

#include "effects/LightBehaviorAuto.h"
#include "effects/OffsetMover.h"
#include "effects/UVTextureAnimator.h"
#include "effects/rotate_object.h"
#include "platform/camera/Light.h"
#include "platform/camera/MeshRenderer.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// Glow tests on a model with one material of its own and one glow material in the animator. The
// glow's tint starts at alpha 0.9, the number the fading checks start from.
class GlowTest : public test::GameFixture {
protected:
    void SetUp() override {
        Load(R"(
name: Model
components:
  - MeshRenderer: { materials: [body] }
  - UVTextureAnimator: { AnimatedMaterialsNotInstance: [ { name: glow, colors: { _TintColor: [1, 0.8, 0.2, 0.9] } } ] }
)");
        // One frame lets the components start before a test asks for a glow.
        Frames(1);
    }
    UVTextureAnimator* Glow() { return Find("Model")->GetComponent<UVTextureAnimator>(); }
    MeshRenderer* Renderer() { return Find("Model")->GetComponent<MeshRenderer>(); }
    // Reads the tint from the animator's own list, not from the renderer, so the fading is
    // measured on the listed glow material.
    float Alpha() { return Glow()->AnimatedMaterialsNotInstance.front().GetColor("_TintColor").w; }
    int Frame() { return static_cast<int>(engine.clock().frameCount); }
};

TEST_F(GlowTest, AGlowRunsSeventyStepsThenTheModelHasItsOwnMaterialAgain) {
    Glow()->UpgradedEffects();
    ASSERT_EQ(Renderer()->materials().size(), 2u);
    EXPECT_EQ(Renderer()->materials()[1].name(), "glow");
    // The first step divides the alpha by 1.2, so 0.9 becomes 0.75.
    Frames(1);
    EXPECT_NEAR(Alpha(), 0.9f / 1.2f, 1e-6);
    // With the frame above this makes 70 steps. The glow material is still on then, because the
    // run checks its count before stepping and takes the material off one frame later.
    Frames(69);
    EXPECT_EQ(Glow()->steps(), 70);
    EXPECT_EQ(Renderer()->materials().size(), 2u);  // the run notices on its next step
    Frames(1);
    ASSERT_EQ(Renderer()->materials().size(), 1u);
    EXPECT_EQ(Renderer()->materials()[0].name(), "body");
    EXPECT_EQ(Glow()->steps(), 0);
    EXPECT_FALSE(Glow()->glowing());
    // One event with both materials and one with the body alone: the materials are swapped once at
    // each end of a run, not on every step.
    EXPECT_EQ(trace.Count("material", {{"path", "Model"}, {"value", "body, glow"}}), 1u);
    EXPECT_EQ(trace.Count("material", {{"path", "Model"}, {"value", "body"}}), 1u);

    Glow()->UpgradedEffects();  // the next upgrade glows as brightly as the first
    EXPECT_FLOAT_EQ(Alpha(), 0.9f);
}

TEST_F(GlowTest, TwoOverlappingGlowsShareTheirStepsAndEndTogether) {
    Glow()->UpgradedEffects();
    Frames(10);
    Glow()->UpgradedEffects();
    // Read after the second call and before any frame, so the check below holds whatever that call
    // does to the alpha.
    const float before = Alpha();
    Frames(1);
    EXPECT_NEAR(Alpha(), before / (1.2f * 1.2f), 1e-9);  // faded twice in one frame
    EXPECT_EQ(Glow()->steps(), 12);
    // Ten frames with one run give 10 steps and the next frame with two runs gives 12. These 29
    // frames add 58, which makes 70.
    Frames(29);  // 10 + 2 * 30 = 70 steps in all
    EXPECT_EQ(Glow()->steps(), 70);
    // Both runs see the full count in this frame. One material left means the second call has not
    // left a glow behind.
    Frames(1);
    EXPECT_EQ(Renderer()->materials().size(), 1u);
    EXPECT_FALSE(Glow()->glowing());
}

TEST_F(GlowTest, SwitchingTheModelOffEndsTheGlowWithItsMaterialStillOn) {
    Glow()->UpgradedEffects();
    Frames(5);
    Find("Model")->SetActive(false);
    Find("Model")->SetActive(true);
    // Far more frames than a run needs: switching the model on again does not resume the glow, so
    // nothing takes its material off.
    Frames(100);
    EXPECT_EQ(Renderer()->materials().size(), 2u);
    Glow()->UpgradedEffects();
    // A full run is 70 steps and one more frame for the removal. It clears the material left by
    // the broken-off run as well as its own.
    Frames(71);
    EXPECT_EQ(Renderer()->materials().size(), 1u);  // the next glow puts things right
}

class EffectsTest : public test::GameFixture {};

TEST_F(EffectsTest, TheGunTurnsInFromSideOnEverMoreSlowlyAndNeverArrives) {
    Load("name: Gun\ncomponents: [ { rotate_object: {} } ]\n");
    auto* turn = Find("Gun")->GetComponent<rotate_object>();
    Frames(1);
    turn->RotateGun();
    // RotateGun sets the yaw at once, before a frame has passed.
    EXPECT_NEAR(Find("Gun")->transform()->localEulerAngles().y, 270.0f, 1e-3);
    // The huge first value lets the first step pass the upper bound, as there is no earlier step
    // to compare it with.
    float last = 270.0f, lastStep = 1e9f;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        const float yaw = Find("Gun")->transform()->localEulerAngles().y;
        const float step = yaw - last;
        ASSERT_GT(step, 0.0f) << "frame " << i;
        // The step may not grow from frame to frame. The small allowance covers rounding in the
        // angles read back, which matters once the steps are tiny.
        ASSERT_LE(step, lastStep + 1e-4f) << "frame " << i;
        // Reaching 360 would read back as an angle near 0, so the yaw has to stay below it for the
        // whole 600 frames.
        ASSERT_LT(yaw, 360.0f);
        last = yaw;
        lastStep = step;
    }
    turn->RotateGun();  // a new gun starts side-on again
    EXPECT_NEAR(Find("Gun")->transform()->localEulerAngles().y, 270.0f, 1e-3);
}

TEST_F(EffectsTest, ATextureScrollsAndStartsOverPastItsLimit) {
    Load(R"(
name: Belt
components:
  - MeshRenderer: { materials: [ { name: belt, offsets: { _MainTex: [0.5, 0.25] } } ] }
  - OffsetMover: { parameterName: _MainTex, scrollSpeed: 1, limit: 1 }
)");
    Advance(0.2f);  // 0.5 + 0.2
    // The same handle is read again after the next advance, so it has to show the renderer's live
    // offset and not a copy of its first value.
    Material belt = Find("Belt")->GetComponent<MeshRenderer>()->material();
    EXPECT_NEAR(belt.GetTextureOffset("_MainTex").x, 0.7f, 0.03f);
    EXPECT_FLOAT_EQ(belt.GetTextureOffset("_MainTex").y, 0.25f);
    // 0.7 + 0.4 is 1.1, past the limit of 1. The bound of 0.3 leaves room for the scrolling done
    // since the restart.
    Advance(0.4f);  // passed 1: back to the start
    EXPECT_LT(belt.GetTextureOffset("_MainTex").x, 0.3f);
}

TEST_F(EffectsTest, ALightFollowsItsCurveAndRepeatsIt) {
    Load(R"(
name: Lamp
components:
  - Light: {}
  - LightBehaviorAuto: { LightCurve: [[0, 0], [1, 4]], GraphScaleX: 2, GraphScaleY: 2 }
)");
    Advance(1.0f);  // half way along the two-second curve: 2 / 2
    Light* light = Find("Lamp")->GetComponent<Light>();
    EXPECT_NEAR(light->intensity, 1.0f, 0.05f);
    // 2.5 seconds in all is 0.5 into the second cycle, a quarter of the curve. The curve gives 1
    // there, and halving it gives 0.5.
    Advance(1.5f);  // into the second cycle
    EXPECT_NEAR(light->intensity, 0.5f, 0.1f);
}

}  // namespace
}  // namespace sniper
