/*
 * Plays tweens by stepping the engine in frames of 1/60 s and checks where the object stands and
 * which end bindings ran. The door moves 100 units in 0.5 s, which is 30 frames, so a frame count
 * translates directly into a position. Its onComplete and onRewind bindings record different calls
 * in the probe, which tells a finished forward run from a finished reverse one.
 */
#include <gtest/gtest.h>

#include "platform/ui/UITween.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiProbe.h"

namespace sniper::test {
namespace {

const char* kDoor = R"Y(
name: Door
position: [5, 0, 0]
components:
  - UiProbe: {}
  - UITween:
      property: position
      from: [5, 0, 0]
      to: [105, 0, 0]
      duration: 0.5
      ease: linear
      playOnEnable: false
      onComplete: ["Door#UiProbe.Clicked"]
      onRewind: ["Door#UiProbe.Fire(0)"]
)Y";

class TweenTest : public UiFixture {
protected:
    void SetUp() override {
        door = Load(kDoor);
        ASSERT_NE(door, nullptr);
        tween = door->GetComponent<UITween>();
        probe = door->GetComponent<UiProbe>();
        // With playOnEnable false this frame leaves the door at 5.
        Frames(1);
    }
    float X() const { return door->transform()->localPosition().x; }
    GameObject* door = nullptr;
    UITween* tween = nullptr;
    UiProbe* probe = nullptr;
};

TEST_F(TweenTest, ForwardThenReverseEndsWhereItStartedAndRunsBothCompletionBindings) {
    tween->PlayForward();
    Frames(15);  // a quarter second: half-way
    EXPECT_NEAR(X(), 55.0f, 0.5f);
    // 45 frames in total, well past the 30 needed, so the exact end value can be expected.
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 105.0f);
    EXPECT_FALSE(tween->isPlaying());
    tween->PlayReverse();
    Frames(40);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Clicked", "Fire(0)"}));
}

TEST_F(TweenTest, AReverseMidWayReturnsFromWhereItIs) {
    tween->PlayForward();
    Frames(6);  // 0.1 s
    tween->PlayReverse();
    // Six frames out need six back: after five the door is still about 3.3 units away, and the
    // next two bring it home with one to spare. The forward end was never reached, so "Clicked" is
    // absent.
    Frames(5);
    EXPECT_GT(X(), 5.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Fire(0)"}));
}

TEST_F(TweenTest, AGameTimeTweenWaitsWhilePausedAndARealTimeOneGoesOn) {
    engine.SetTimeScale(0.0f);
    tween->PlayForward();
    Frames(40);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    // The tween is still playing, so switching its clock is enough without another PlayForward.
    tween->realTime = true;
    Frames(40);
    EXPECT_FLOAT_EQ(X(), 105.0f);
}

TEST_F(TweenTest, EnablingAPlayOnEnableTweenRestartsItAndDisablingStopsIt) {
    tween->playOnEnable = true;
    // The flag was set after loading, so the tween must go off and on again for it to take effect.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    Frames(15);
    tween->SetEnabled(false);
    const float stopped = X();
    Frames(30);
    EXPECT_GT(stopped, 5.0f);
    EXPECT_FLOAT_EQ(X(), stopped);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(TweenTest, AYoyoRotationOfTwoLegsSwingsOutAndBack) {
    auto* spin = Load(R"Y(
name: Muzzle
components:
  - UITween: { property: rotation, from: [0, 0, 0], to: [0, 90, 0], duration: 0.2, loops: 2, yoyo: true }
)Y");
    ASSERT_NE(spin, nullptr);
    Frames(6);  // 0.1 s into the first leg
    EXPECT_NEAR(spin->transform()->localEulerAngles().y, 45.0f, 1.0f);
    // Two legs last 0.4 s and 36 frames have now passed. Without yoyo the second leg would end at
    // 90 degrees.
    Frames(30);
    EXPECT_FALSE(spin->GetComponent<UITween>()->isPlaying());
    EXPECT_NEAR(math::Angle(spin->transform()->localRotation(), math::kIdentity), 0.0f, 0.01f);
}

// Uses TEST with its own Engine because the UiFixture constructor would install the UI service.
TEST(TweenWithoutService, WithoutTheUiServiceATweenDoesNothing) {
    Engine bare;
    std::vector<ContentError> errors;
    GameObject* d = bare.content().LoadObjectFromText(kDoor, nullptr, &errors);
    ASSERT_TRUE(errors.empty());
    d->GetComponent<UITween>()->PlayForward();
    for (int i = 0; i < 40; ++i) bare.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(d->transform()->localPosition().x, 5.0f);
}

}  // namespace
}  // namespace sniper::test
