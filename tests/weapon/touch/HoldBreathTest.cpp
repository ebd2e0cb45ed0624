// Hold breath: the press hands its value to the look controller, locks the button for
// 6 seconds while its circle empties, then everything returns to rest.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "weapon/FPSController.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/touch/TouchFixture.h"

namespace sniper::test {
namespace {

using HoldBreathTest = TouchTest;

// Gives null for an object without a Button, and the callers use the result unchecked.
Button* ButtonOf(GameObject* go) { return go->GetComponent<Button>(); }

TEST_F(HoldBreathTest, ThePressLocksTheButtonForSixSecondsWhileItsCircleEmpties) {
    MakeRig({.hud = true});
    ASSERT_EQ(touch()->holdbreath_circle.get(), circle());
    touch()->Holdbreath(0.4f);
    EXPECT_TRUE(touch()->stealth_bool);
    EXPECT_FLOAT_EQ(look()->breathHolderValtarget, 0.4f);
    EXPECT_FALSE(ButtonOf(stealthButton())->interactable);

    Advance(3.0f);
    // The circle loses 0.165 a second: 0.505 is left after three seconds and about 0.03 after 5.9.
    // It never quite empties, as six seconds take only 0.99.
    EXPECT_NEAR(circle()->fillAmount(), 1.0f - 0.165f * 3.0f, 0.01f);
    Advance(2.9f);
    EXPECT_FALSE(ButtonOf(stealthButton())->interactable);
    EXPECT_NEAR(circle()->fillAmount(), 1.0f - 0.165f * 5.9f, 0.01f);

    // 6.1 seconds after the press, just past the lock: button, flag, circle and breath value are
    // all back at rest.
    Advance(0.2f);
    EXPECT_TRUE(ButtonOf(stealthButton())->interactable);
    EXPECT_FALSE(touch()->stealth_bool);
    EXPECT_FLOAT_EQ(circle()->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(look()->breathHolderValtarget, 1.0f);
}

TEST_F(HoldBreathTest, ASecondPressDuringTheCooldownDoesNotLengthenIt) {
    MakeRig({.hud = true});
    touch()->Holdbreath(0.5f);
    Advance(3.0f);
    // The second press is ignored altogether, so the look controller keeps the first value.
    touch()->Holdbreath(0.2f);
    EXPECT_FLOAT_EQ(look()->breathHolderValtarget, 0.5f);
    // 6.1 seconds after the first press but only 3.1 after the second; a restarted cooldown would
    // still hold the button.
    Advance(3.1f);
    EXPECT_TRUE(ButtonOf(stealthButton())->interactable);
    EXPECT_FALSE(touch()->stealth_bool);
}

TEST_F(HoldBreathTest, TheCooldownRunsOnGameTime) {
    MakeRig({.hud = true});
    touch()->Holdbreath(0.5f);
    Advance(2.0f);
    engine.SetTimeScale(0);  // paused: neither the circle nor the cooldown moves
    const float fill = circle()->fillAmount();
    Advance(10.0f);
    EXPECT_FLOAT_EQ(circle()->fillAmount(), fill);
    EXPECT_FALSE(ButtonOf(stealthButton())->interactable);
    engine.SetTimeScale(1);
    // 2.0 + 4.1 = 6.1 seconds of game time; the ten paused seconds do not count.
    Advance(4.1f);
    EXPECT_TRUE(ButtonOf(stealthButton())->interactable);
}

TEST_F(HoldBreathTest, SwitchingTheControllerOffMidBreathReleasesTheButton) {
    MakeRig({.hud = true});
    touch()->Holdbreath(0.5f);
    Advance(1.0f);
    // The call that would have ended the cooldown never comes, so switching off has to free the
    // button and refill the circle itself.
    rig()->SetActive(false);  // its delayed calls are dropped with it
    EXPECT_TRUE(ButtonOf(stealthButton())->interactable);
    EXPECT_FLOAT_EQ(circle()->fillAmount(), 1.0f);
    rig()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(touch()->stealth_bool);
}

TEST_F(HoldBreathTest, WithoutAHudTheBreathStillRunsItsCooldown) {
    MakeRig();
    touch()->Holdbreath(0.3f);
    // The cooldown is this delayed call, queued even with no button or circle to update.
    EXPECT_TRUE(touch()->IsInvoking("hold_breath_normal"));
    Advance(6.1f);
    EXPECT_FALSE(touch()->stealth_bool);
    EXPECT_FLOAT_EQ(look()->breathHolderValtarget, 1.0f);
}

}  // namespace
}  // namespace sniper::test
