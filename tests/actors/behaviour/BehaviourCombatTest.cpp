// Firing: the blinking muzzle flash, the cover-and-fire cycle, the weapon swap; and the
// ordinary, zombie and scripted deaths.

#include "BehaviourFixture.h"
#include "actors/DamageManager.h"
#include "platform/physics/CapsuleCollider.h"

namespace sniper::test {
namespace {

// Every test starts with a fresh human and its animator. The timed tests call Mark after giving an
// order and then Until with rising times; time passed by a plain Advance or Frames is not added to
// elapsed.
class Combat : public BehaviourFixture {
protected:
    void SetUp() override {
        ai = Human();
        // Stops the setup before the animator is looked up on a missing actor.
        ASSERT_TRUE(ai);
        anim = Anim(ai);
    }
    /// Runs frames until `at` seconds have passed since the last Mark().
    void Until(float at) { Advance(at - elapsed); elapsed = at; }
    void Mark() { elapsed = 0; }
    bool Flashing() const { return Flash(ai)->activeSelf(); }

    Behaviour_AI* ai = nullptr;
    Animator* anim = nullptr;
    float elapsed = 0;
};

TEST_F(Combat, TheMuzzleFlashBlinksEveryFifteenHundredthsFromOneSecondAfterTheOrder) {
    ai->shoot_at_player();
    Mark();
    EXPECT_TRUE(anim->GetBool("Shoot"));
    // The flash lights at 1.00, goes out at 1.15, lights at 1.30 and goes out at 1.45. The checks
    // at 1.08, 1.22, 1.37 and 1.52 fall near the middle of those spans, so a frame's lateness does
    // not upset them.
    Until(0.95f);
    EXPECT_FALSE(Flashing());
    Until(1.08f);
    EXPECT_TRUE(Flashing());
    Until(1.22f);
    EXPECT_FALSE(Flashing());
    Until(1.37f);
    EXPECT_TRUE(Flashing());
    Until(1.52f);
    EXPECT_FALSE(Flashing());
    Until(4.0f);
    // OnMuzzle and OffMuzzle take turns, so while the firing goes on one of the two is still
    // pending, whichever it happens to be.
    EXPECT_TRUE(ai->IsInvoking("OnMuzzle") || ai->IsInvoking("OffMuzzle"));
    Frames(2);
    EXPECT_EQ(anim->CurrentStateName(), "shooting_standing");
}

TEST_F(Combat, ASecondOrderToFireKeepsOneBlinkingRhythm) {
    ai->shoot_at_player();
    Advance(1.08f);
    ASSERT_TRUE(Flashing());
    // The second order comes while the flash is lit. The flash must still go out and light again
    // at the times set by the first order; a new one-second wait would not light it before 2.08.
    ai->shoot_at_player();
    Advance(0.14f);  // 1.22
    EXPECT_FALSE(Flashing());
    Advance(0.15f);  // 1.37
    EXPECT_TRUE(Flashing());
}

TEST_F(Combat, DeathStopsTheBlinkingAndPutsTheGunAway) {
    ai->shoot_at_player();
    Advance(1.5f);
    ai->death_fun();
    EXPECT_FALSE(ai->IsEnabled());
    EXPECT_FALSE(ai->IsInvoking());
    EXPECT_FALSE(ai->gun_mine->activeSelf());
    // Whether the flash is lit at the moment of death is left open; what matters is that it no
    // longer changes, as no call is pending.
    const bool flash = Flashing();
    Advance(1.0f);
    EXPECT_EQ(Flashing(), flash);
}

TEST_F(Combat, TheSecondWeaponIsSwappedInAndTheActorStopsToFire) {
    // The pistol starts inactive and has its own flash child, so the swap can be seen from both
    // guns' active flags.
    GameObject* pistol = Load("name: Pistol\nactive: false\nchildren:\n  - { name: PistolFlash, active: false }\n");
    ai->gun_mine_2 = pistol;
    ai->walk_fun();
    ai->shoot_at_player_fun2();
    EXPECT_FALSE(ai->gun_mine->activeSelf());
    EXPECT_TRUE(pistol->activeSelf());
    EXPECT_FALSE(ai->walk);
    EXPECT_FALSE(anim->GetBool("Walk"));
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 0.0f);
    EXPECT_TRUE(anim->GetBool("Shoot"));
    EXPECT_TRUE(ai->IsInvoking("OnMuzzle"));
}

TEST_F(Combat, WithoutASecondWeaponTheFirstStaysInHand) {
    ai->walk_fun();
    ai->shoot_at_player_fun2();
    EXPECT_TRUE(ai->gun_mine->activeSelf());
    // The order to fire still goes through, but stopping belongs to the swap: without a second
    // weapon the actor goes on walking.
    EXPECT_TRUE(ai->walk);
    EXPECT_TRUE(anim->GetBool("Shoot"));
}

// From the order, cover lasts 2 seconds, firing runs from 2 to 4, cover from 4 to 8 and firing
// from 8 to 10. The flash waits a second into each firing spell, so it is dark at 2.1 and lit at
// 3.1 and 9.1. The first stay in cover is shorter than the later ones.
TEST_F(Combat, CoverAndFireCycleTwoSecondsFiringFourBehindCover) {
    ai->run_fun();
    ai->take_cover_enemy();
    Mark();
    EXPECT_FALSE(ai->run);
    EXPECT_TRUE(anim->GetBool("Cover"));
    Until(1.9f);
    EXPECT_TRUE(anim->GetBool("Cover"));
    EXPECT_FALSE(anim->GetBool("Shoot"));
    EXPECT_EQ(anim->CurrentStateName(), "Cover");
    Until(2.1f);
    EXPECT_FALSE(anim->GetBool("Cover"));
    EXPECT_TRUE(anim->GetBool("Shoot"));
    EXPECT_EQ(anim->CurrentStateName(), "shooting_standing");
    EXPECT_FALSE(Flashing());
    Until(3.1f);
    EXPECT_TRUE(Flashing());
    Until(4.1f);
    EXPECT_TRUE(anim->GetBool("Cover"));
    EXPECT_FALSE(anim->GetBool("Shoot"));
    EXPECT_FALSE(Flashing());
    EXPECT_EQ(anim->CurrentStateName(), "Cover");
    Until(7.9f);
    EXPECT_TRUE(anim->GetBool("Cover"));
    Until(8.1f);
    EXPECT_TRUE(anim->GetBool("Shoot"));
    Until(9.1f);
    EXPECT_TRUE(Flashing());
    Until(10.1f);
    EXPECT_TRUE(anim->GetBool("Cover"));
    EXPECT_FALSE(Flashing());
}

TEST_F(Combat, TheCoverCycleEndsWhenTheActorIsSwitchedOff) {
    ai->take_cover_enemy();
    // At 2.5 seconds the actor is in its firing spell, which would give way to cover at 4.
    // Switching the object off drops the pending call, and switching it on again does not bring it
    // back, so Shoot stays set.
    Advance(2.5f);
    ASSERT_TRUE(anim->GetBool("Shoot"));
    ai->gameObject()->SetActive(false);
    Advance(1.0f);
    ai->gameObject()->SetActive(true);
    EXPECT_FALSE(ai->IsInvoking());
    Advance(10.0f);
    EXPECT_TRUE(anim->GetBool("Shoot"));  // nothing toggles it any more
}

TEST_F(Combat, TakingCoverWithoutAnAnimatorStartsNoCycle) {
    // The actor starts running, so the order can be seen to clear run even though no cycle is
    // started.
    Behaviour_AI* bare = Actor("run: true", /*withAgent=*/true, /*withAnimator=*/false);
    bare->take_cover_enemy();
    EXPECT_FALSE(bare->run);
    EXPECT_FALSE(bare->IsInvoking());
}

TEST_F(Combat, AKillingShotDisablesTheBodyAndTheControllerAndPlaysADeath) {
    auto* health = ai->gameObject()->GetComponent<DamageManager>();
    ai->walk_fun();
    ai->shoot_at_player();
    Frames(1);
    // 150 is more than the default health, so this one shot runs the whole chain from the health
    // component to the controller, the agent, the capsule and the gun.
    health->ApplyDamage(150, ai->transform()->Find("mixamorig:Head"));
    EXPECT_TRUE(ai->death);
    EXPECT_FALSE(ai->IsEnabled());
    EXPECT_FALSE(ai->walk);
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 0.0f);
    EXPECT_FALSE(ai->gameObject()->GetComponent<CapsuleCollider>()->IsEnabled());
    EXPECT_FALSE(ai->gun_mine->activeSelf());
    const std::string pose(anim->CurrentStateName());
    // rfind with position 0 tests for a prefix: any state whose name begins with DeathAnim will
    // do. The exact name is kept to check that the pose does not change later.
    EXPECT_EQ(pose.rfind("DeathAnim", 0), 0u) << pose;

    ai->walk_slow_fun();  // a script that moves a corpse does not stand it up
    Advance(3.0f);
    EXPECT_EQ(anim->CurrentStateName(), pose);
}

TEST_F(Combat, ANonLethalShotFlinchesAndTheActorCarriesOn) {
    auto* health = ai->gameObject()->GetComponent<DamageManager>();
    ai->walk_fun();
    Frames(2);
    ASSERT_EQ(anim->CurrentStateName(), "Walk");
    // 30 leaves the actor alive, and the controller stays enabled. The walk is not cancelled by
    // the flinch, so the animator returns to Walk once Hit has played.
    health->ApplyDamage(30, ai->transform());
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Hit");
    EXPECT_TRUE(ai->IsEnabled());
    Advance(0.6f);
    EXPECT_EQ(anim->CurrentStateName(), "Walk");
}

TEST_F(Combat, AZombieDiesOnItsTriggerAndStaysReadyForReuse) {
    ai->death_fun_zombie();
    EXPECT_TRUE(ai->death);
    // Unlike death_fun, this death leaves the component enabled.
    EXPECT_TRUE(ai->IsEnabled());
    EXPECT_FALSE(ai->gun_mine->activeSelf());
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "DeathAnim2");
}

TEST_F(Combat, AFlyingZombieDeathLandsTheFlyAndStopsTheAnimator) {
    ai->can_fly = true;
    anim->SetBool("fly", true);
    ai->death_fun_zombie();
    EXPECT_FALSE(anim->GetBool("fly"));
    // The animator is switched off, so the test reads the die parameter and not the current state.
    EXPECT_FALSE(anim->IsEnabled());
    EXPECT_TRUE(anim->GetBool("die"));
}

TEST_F(Combat, APassiveDeathShowsTheBloodAndFalls) {
    // The blood is taken as the fourth child of the actor, so reordering the children in the
    // fixture would make this test look at another object.
    GameObject* blood = ai->transform()->GetChild(3)->gameObject();
    ASSERT_FALSE(blood->activeSelf());
    ai->passive_enemy_death_fun();
    EXPECT_TRUE(ai->death);
    EXPECT_TRUE(blood->activeSelf());
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "DeathAnim1");
}

TEST_F(Combat, ADeathWithThePassiveGroupComesOneAndAHalfSecondsLater) {
    ai->death_target_with_passive_fun();
    // The checks at 1.4 and 1.6 seconds lie on either side of the delay. The blood shows here too,
    // as in the passive death.
    Advance(1.4f);
    EXPECT_FALSE(ai->death);
    Advance(0.2f);
    EXPECT_TRUE(ai->death);
    EXPECT_TRUE(anim->GetBool("Die"));
    EXPECT_TRUE(ai->transform()->GetChild(3)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace sniper::test
