// The fire button through the touch controller: one shot per press for bolt-action rifles
// and the mortar, a shot every physics step while held for assault guns (the gun's own
// fire rate then spaces them), and the magazine read-out after each shot.
#include "platform/ui/Text.h"
#include "weapon/FPSController.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/GunHanddle.h"
#include "weapon/touch/TouchFixture.h"

namespace sniper::test {
namespace {

using FireTest = TouchTest;

TEST_F(FireTest, ABoltActionRifleFiresOncePerPressEvenWhileTheFingerStays) {
    MakeRig({.hud = true});
    touch()->Shoot(true);  // the fire button goes down and stays down
    Advance(1.0f);
    EXPECT_EQ(gun()->shots, 1);
    EXPECT_FALSE(touch()->shoot_bool);
    touch()->Shoot(false);
    touch()->Shoot(true);
    Advance(0.5f);
    EXPECT_EQ(gun()->shots, 2);
}

TEST_F(FireTest, AnAssaultGunIsAskedToFireEveryPhysicsStepWhileHeld) {
    MakeRig({.hud = true, .assault = true, .clip = 100});
    touch()->Shoot(true);
    Advance(0.5f);
    // 0.5 s of 0.02 s physics steps.
    EXPECT_NEAR(gun()->shots, 25, 1);
    EXPECT_TRUE(touch()->shoot_bool);
    touch()->Shoot(false);
    const int fired = gun()->shots;
    Advance(0.5f);
    EXPECT_EQ(gun()->shots, fired);
}

TEST_F(FireTest, NoShotsWhileThePhysicsClockStands) {
    MakeRig({.assault = true, .clip = 100});
    engine.SetTimeScale(0);  // the pause panel
    touch()->Shoot(true);
    Advance(0.5f);
    EXPECT_EQ(gun()->shots, 0);
    engine.SetTimeScale(1);
    Advance(0.1f);
    EXPECT_GT(gun()->shots, 0);
}

TEST_F(FireTest, TheReadOutShowsTheMagazineAfterEachShot) {
    MakeRig({.hud = true, .clip = 9});
    touch()->Shoot(true);
    Frames(3);
    EXPECT_EQ(touch()->bullet_counter, 8);
    EXPECT_EQ(bulletCounter()->text(), "8");
    EXPECT_EQ(trace.Count("text", {{"path", "HUD/ControllerPanel/Counter"}, {"value", "8"}}), 1u);
}

TEST_F(FireTest, TheMortarLeavesTheReadOutAlone) {
    MakeRig({.hud = true, .mortar = true, .clip = 3});
    touch()->Shoot(true);
    Advance(0.5f);
    EXPECT_EQ(gun()->shots, 1);
    EXPECT_EQ(touch()->bullet_counter, 0);
    EXPECT_EQ(bulletCounter()->text(), "9");
}

TEST_F(FireTest, WithoutAGunInHandThePressIsLetGo) {
    MakeRig();
    holder()->CurrentGun = nullptr;
    touch()->Shoot(true);
    Advance(0.2f);
    EXPECT_FALSE(touch()->shoot_bool);
    EXPECT_EQ(gun()->shots, 0);
}

TEST_F(FireTest, ASwipeWhileAnAssaultGunIsHeldTurnsTheViewAndKeepsFiring) {
    MakeRig({.assault = true, .clip = 500});
    touch()->Shoot(true);
    Swipe(600, 0, 1.0f);
    EXPECT_GT(look()->rotationX, 5.0f);
    EXPECT_NEAR(gun()->shots, 51, 2);
    EXPECT_TRUE(touch()->shoot_bool);
}

TEST_F(FireTest, TheButtonHandlerAndTheFlagAreTheSameThing) {
    MakeRig({.assault = true, .clip = 100});
    // The HUD's fire handler may reach the controller by name.
    ASSERT_NE(touch()->Class()->FindMethod("Shoot"), nullptr);
    touch()->Class()->FindMethod("Shoot")->invoke(*touch(), CallArg{true});
    EXPECT_TRUE(touch()->shoot_bool);
    touch()->Class()->FindMethod("Shoot")->invoke(*touch(), CallArg{false});
    EXPECT_FALSE(touch()->shoot_bool);
}

}  // namespace
}  // namespace sniper::test
