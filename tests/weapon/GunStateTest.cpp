// The gun's state machine against its animator graph (content/controllers/Gun.yaml):
// bolt cooldown, working the bolt, reloading, the mortar's reload and the weapon switch.

#include <string>

#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/object/World.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "weapon/GunHanddle.h"
#include "weapon/GunMecanim.h"
#include "weapon/WeaponFixture.h"

namespace sniper::test {
namespace {

// Waiting is counted in whole frames of 1/60 s, so the time checks below allow an error of two or
// three frames instead of comparing exactly.
class RifleStateTest : public WeaponTest {
protected:
    // Returns null when the mission does not load, so each test asserts on the result before using
    // it. Changes to `chosen` or `features` must come before this call, because LoadMission copies
    // them into the carrier.
    GunMecanim* Arm() {
        if (!LoadMission()) return nullptr;
        AddCounter(3);
        AimAt(Vector3{0, 200, 1});  // the sky: shots hit nothing
        return gun();
    }
    /// Frames of 1/60 s until `done` holds (at most `limit` seconds); the seconds it took.
    template <class Fn> float Until(Fn done, float limit = 5.0f) {
        // The condition is tested before the first frame, so one that already holds returns 0
        // without moving time. Running out of time is not reported as a failure: the loop just
        // ends near `limit`, and the checks after the call have to notice that the state was not
        // reached.
        float t = 0;
        while (!done() && t < limit) {
            Frames(1);
            t += 1.0f / 60;
        }
        return t;
    }
    // Counts scene roots by the name an instantiated shell gets. A shell parented under another
    // object would not be counted.
    int Shells() const {
        int n = 0;
        for (GameObject* root : CurrentWorld().roots())
            if (root->name() == "fixture_shell(Clone)") ++n;
        return n;
    }
};

TEST_F(RifleStateTest, TheBoltIsWorkedAfterTheCooldownAndChambersTheNextCartridge) {
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->sniper_gun);

    // Arming splits the magazine of five into one chambered cartridge and four in Clip. The shot
    // empties the chamber and leaves Clip at 4; the bolt draws on it later.
    g->Shoot();
    EXPECT_EQ(g->gunState, 1);
    EXPECT_EQ(g->AmmoIn, 0);
    EXPECT_EQ(g->Clip, 4);

    // The cooldown holds the bolt for CooldownTime seconds of game time; the next frame
    // works it.
    float cooldown = Until([&] { return g->gunState != 1; });
    EXPECT_NEAR(cooldown, g->CooldownTime, 2.0f / 60);
    // State 0 is passed for one frame with an empty chamber before the bolt starts. State 0 alone
    // therefore does not mean ready to fire, which is why later waits also ask for AmmoIn == 1.
    EXPECT_EQ(g->gunState, 0);
    Frames(1);
    // The cartridge leaves the magazine when the bolt starts (Clip 4 to 3) but counts as chambered
    // only when the bolt is done, so in between it is in neither number.
    EXPECT_EQ(g->gunState, 2);
    EXPECT_EQ(g->Clip, 3);
    EXPECT_EQ(g->AmmoIn, 0);
    EXPECT_EQ(Shells(), 0);

    // "Bolt" lasts 0.8 s: the case flies out past 0.35 of it, the gun is ready past 0.9.
    Frames(1);
    // The animator enters its state a frame after gunState changes, so the timing below starts
    // from here.
    ASSERT_TRUE(g->animator->IsInState("Bolt"));
    float toCase = Until([&] { return Shells() > 0; });
    // 0.35 of 0.8 s is 0.28 s, about 17 frames.
    EXPECT_NEAR(toCase, 0.35f * 0.8f, 2.0f / 60);
    EXPECT_EQ(g->gunState, 2);
    float toReady = Until([&] { return g->gunState == 0; });
    // The second wait starts where the first ended, so the sum is the time since the bolt began:
    // 0.9 of 0.8 s is 0.72 s.
    EXPECT_NEAR(toCase + toReady, 0.9f * 0.8f, 2.0f / 60);
    EXPECT_EQ(g->AmmoIn, 1);
    EXPECT_EQ(g->Clip, 3);
    EXPECT_EQ(Shells(), 1) << "one case per bolt cycle";

    // Fires again.
    g->Shoot();
    // The count going up shows that the shot was accepted. The second bolt has not been worked
    // yet, so one bolt sound is still the right number.
    EXPECT_EQ(g->bullets_fired, 2);
    EXPECT_EQ(trace.Count("sound", {{"clip", "bolt"}}), 1u);
}

TEST_F(RifleStateTest, AfterTheFifthShotOfAFiveRoundMagazineTheReloadFollowsAtOnce) {
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    for (int shot = 1; shot <= 4; ++shot) {
        g->Shoot();
        ASSERT_EQ(g->bullets_fired, shot);
        // Each pass waits for a full cooldown and bolt. Clip goes 4, 3, 2, 1, 0 over the four
        // shots, and the last cartridge ends up in the chamber.
        Until([&] { return g->gunState == 0 && g->AmmoIn == 1; });
    }
    EXPECT_EQ(g->Clip, 0);
    EXPECT_EQ(g->AmmoIn, 1);

    g->Shoot();
    EXPECT_EQ(g->bullets_fired, 5);
    EXPECT_EQ(g->gunState, 3) << "no cooldown: the magazine is empty";

    Frames(1);
    EXPECT_EQ(g->gunState, 4);
    // "Reload" (2 s) starts once the shot pose is over and counts as done past 0.8 of it.
    Until([&] { return g->animator->IsInState("Reload"); });
    // Timing starts once the animator is in "Reload", so the rest of the shot pose is left out:
    // 0.8 of 2 s is 1.6 s.
    float reload = Until([&] { return g->gunState != 4; });
    EXPECT_NEAR(reload, 0.8f * 2.0f, 3.0f / 60);
    // The reload fills Clip to five and leaves the chamber empty; the bolt cycle that follows
    // brings it to four plus one.
    EXPECT_EQ(g->Clip, 5);
    EXPECT_EQ(trace.Count("sound", {{"clip", "reload"}}), 1u);

    // The new magazine's first cartridge is chambered by the bolt.
    Until([&] { return g->AmmoIn == 1; });
    EXPECT_EQ(g->Clip, 4);
    EXPECT_EQ(g->gunState, 0);
}

TEST_F(RifleStateTest, ReloadingIsOnlyPossibleWhenTheGunIsReady) {
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    g->Shoot();
    ASSERT_EQ(g->gunState, 1);
    // A reload asked for during the cooldown is dropped, not queued: state and magazine stay as
    // they were.
    g->Reload();
    EXPECT_EQ(g->gunState, 1);
    EXPECT_EQ(g->Clip, 4);

    Until([&] { return g->gunState == 0 && g->AmmoIn == 1; });
    // The holder passes the request on to the gun in hand. The three cartridges in Clip and the
    // chambered one are given up at once, and the reload then brings five, one of which the bolt
    // chambers.
    holder()->Reload();
    EXPECT_EQ(g->gunState, 3);
    EXPECT_EQ(g->Clip, 0);
    EXPECT_EQ(g->AmmoIn, 0);
    Until([&] { return g->gunState == 0 && g->AmmoIn == 1; });
    EXPECT_EQ(g->Clip, 4);
}

TEST_F(RifleStateTest, WithoutInfiniteAmmunitionAReloadDrawsOnTheReserve) {
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    // Set after arming, so the first magazine is full whatever the reserve holds.
    g->InfinityAmmo = false;
    g->AmmoPack = 3;
    g->Reload();
    // Reload has already moved the gun out of state 0, so this waits for the reload to end and not
    // for the state it started from.
    Until([&] { return g->gunState == 0; }, 3.0f);
    Frames(1);
    EXPECT_EQ(g->AmmoPack, 0);
    // Three from the reserve, one of them chambered by the bolt that follows.
    Until([&] { return g->AmmoIn == 1; });
    EXPECT_EQ(g->Clip, 2);

    // An empty reserve reloads nothing.
    g->Reload();
    // A fixed time is used because there is no change to wait for. Three seconds outlast the 1.6 s
    // reload, and the two cartridges in Clip and the chambered one are gone as well.
    Advance(3.0f);
    EXPECT_EQ(g->Clip, 0);
    EXPECT_EQ(g->AmmoIn, 0);
}

TEST_F(RifleStateTest, AnAssaultGunCountsItsMagazineDownAndKeepsACartridgeChambered) {
    // The gun type and features have to be in place before Arm, which hands them to the mission.
    chosen.gunType = GunType::Assault;
    features.mag = 3;
    features.fireRate = 0.1f;
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->assult_gun);
    // A magazine of three is armed as two in Clip and one in the chamber.
    ASSERT_EQ(g->Clip, 2);

    g->Shoot();
    EXPECT_EQ(g->Clip, 1);
    EXPECT_EQ(g->AmmoIn, 1);
    EXPECT_EQ(g->gunState, 0);
    EXPECT_EQ(Shells(), 1) << "the case flies at once";
    // Twice the fire rate of 0.1 s, so the second shot is not held back by the gate.
    Advance(0.2f);
    g->Shoot();
    EXPECT_EQ(g->Clip, 0);
    EXPECT_EQ(g->gunState, 3);
    Frames(1);
    EXPECT_EQ(g->gunState, 4);
    Until([&] { return g->gunState == 0; });
    // Here Clip holds the whole magazine of three after the reload, unlike the two it had after
    // arming.
    EXPECT_EQ(g->Clip, 3);
}

TEST_F(RifleStateTest, TheBoltForcesTheZoomOutAndZoomsBackInWhenItIsDone) {
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    Slider* zoom = zoomSlider();
    zoom->SetValue(-20);
    ASSERT_TRUE(g->Zooming);
    g->Shoot();
    // Waits for state 2 by name, since states 1 and 0 both come first.
    Until([&] { return g->gunState == 2; });
    EXPECT_FLOAT_EQ(zoom->value(), -40.0f);
    EXPECT_FALSE(g->Zooming);
    EXPECT_FLOAT_EQ(g->NormalCamera->fieldOfView, 40.0f);
    // The field keeps the slider value to return to. It trades places with the slider: -20 is kept
    // while the slider stands at -40, and after the bolt the two are swapped back.
    EXPECT_FLOAT_EQ(g->temp_val_slider, -20.0f);

    Until([&] { return g->gunState == 0; });
    EXPECT_FLOAT_EQ(zoom->value(), -20.0f);
    EXPECT_TRUE(g->Zooming);
    EXPECT_FLOAT_EQ(g->NormalCamera->fieldOfView, 20.0f);
    EXPECT_FLOAT_EQ(g->temp_val_slider, -40.0f);
}

TEST_F(RifleStateTest, TheStateMachineRestsWhileTheGunMayNotFire) {
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    g->Shoot();
    Gun::Active = false;
    Advance(2.0f);
    EXPECT_EQ(g->gunState, 1);
    Gun::Active = true;
    // One frame is enough after the release: the cooldown ran out on game time while the state
    // machine stood still.
    Frames(1);
    EXPECT_EQ(g->gunState, 0);
}

TEST_F(RifleStateTest, TheGunsSoundsFollowSlowMotionDownToHalfPitch) {
    GunMecanim* g = Arm();
    ASSERT_NE(g, nullptr);
    engine.SetTimeScale(0.2f);
    Frames(2);
    // The pitch follows the time scale but stops at 0.5, so 0.2 gives 0.5 while 0.8 stays 0.8.
    EXPECT_FLOAT_EQ(g->audiosource->pitch, 0.5f);
    engine.SetTimeScale(0.8f);
    Frames(2);
    EXPECT_FLOAT_EQ(g->audiosource->pitch, 0.8f);
    engine.SetTimeScale(1.0f);
}

// --- zombie mode: the mortar -------------------------------------------------------------------

TEST_F(RifleStateTest, AfterItsLastShellTheMortarReloadsAndHandsBackToTheRifle) {
    GunMecanim* rifle = Arm();
    ASSERT_NE(rifle, nullptr);
    // The stored gun number is what change_w must return to once the mortar is done.
    Prefs().SetInt(keys::gun, 7);
    GameObject* mortarObject = Load(R"Y(
name: Mortar
active: false
components:
  - Animator: { controller: Gun }
  - GunMecanim: { this_is_mortor: true, Bullets: ., Clip: 0, ClipSize: 1, mortor_reload_counter: 1, FireRate: 0.1 }
)Y");
    ASSERT_NE(mortarObject, nullptr);
    auto* mortar = mortarObject->GetComponent<GunMecanim>();
    GunHanddle* h = holder();

    // The rifle is put down and the mortar taken up, as zombie mode's switch does.
    rifle->SetActive(false);
    // The mortar is switched on last. SetActive also writes the class-wide Gun::Active, so the
    // reverse order would leave it false and the mortar unable to fire.
    mortar->SetActive(true);
    h->CurrentGun = mortar;
    h->change_w = GunHanddle::kMortarCode;
    // Long enough for the mortar's own delayed set-up after 0.1 s.
    Advance(0.3f);
    EXPECT_FALSE(mortar->sniper_gun);
    EXPECT_FALSE(mortar->assult_gun);

    mortar->Shoot();
    EXPECT_EQ(mortar->bullets_fired, 1);
    EXPECT_EQ(mortar->gunState, 3);
    Frames(1);
    // The mortar goes from 3 to its own reload state 5, where the rifle goes to 4.
    EXPECT_EQ(mortar->gunState, 5);
    // The mortar's reload is done past 0.9 of "Reload" (2 s); then the rifle is back.
    Until([&] { return mortar->animator->IsInState("Reload"); });
    float reload = Until([&] { return mortar->gunState != 5; });
    EXPECT_NEAR(reload, 0.9f * 2.0f, 3.0f / 60);
    EXPECT_EQ(mortar->Clip, 1);
    // The reload also clears the shot count, so the mortar starts afresh the next time it is taken
    // up.
    EXPECT_EQ(mortar->bullets_fired, 0);
    EXPECT_EQ(h->CurrentGun.get(), rifle);
    EXPECT_EQ(h->change_w, 7);
    EXPECT_TRUE(rifle->gameObject()->activeSelf());
    EXPECT_FALSE(mortarObject->activeSelf());
    EXPECT_TRUE(rifle->gun_move_up_instart_bool);
    EXPECT_TRUE(Gun::Active);
}

TEST_F(RifleStateTest, TheWeaponSwitchWaitsUntilTheGunInHandIsReady) {
    GunMecanim* rifle = Arm();
    ASSERT_NE(rifle, nullptr);
    rifle->Shoot();
    holder()->change_w = GunHanddle::kMortarCode;
    // The shot left the rifle in its cooldown, so the call returns with the rifle still in hand
    // although change_w already names the mortar.
    holder()->switch_weapon_zombie();
    EXPECT_EQ(holder()->CurrentGun.get(), rifle);
    EXPECT_TRUE(rifle->gameObject()->activeSelf());
}

}  // namespace
}  // namespace sniper::test
