// Gunmen who turn on the player: the last two who restart their volley every other frame,
// the two pairs whose survivor fires back, the gang of mission 27.
#include <string>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "levels/Level27Work.h"
#include "levels/Level29Work.h"
#include "levels/Level5Work.h"
#include "FightFixture.h"
#include "platform/animation/Animator.h"
#include "platform/object/World.h"
#include "weapon/bullet_follow_action.h"

namespace sniper::test {
namespace {

// Enemy Gun1 has no position of its own, so finding it at (5, 1, 0) later means that the script
// moved it to Gun Pos1. FailFlag starts true; a test expects it false after the failure.
const char* kLastTwo = R"Y(
name: Level
children:
  - name: Gunman
    tag: floor
    components: [ {Animator: {}} ]
  - name: Gun Pos1
    position: [5, 1, 0]
  - name: Enemy Gun1
    children:
      - name: Flash
        active: false
  - name: Script
    components: [ {Level5Work: {FailFlag: true}} ]
)Y";

class LastTwoTest : public FightFixture {
protected:
    void SetUp() override {
        Mission(3);
        ASSERT_TRUE(Load(kLastTwo));
        script = Script<Level5Work>("Level/Script");
        Frames(1);
    }
    Level5Work* script = nullptr;
};

TEST_F(LastTwoTest, WithOneOrTwoLeftTheVolleyRestartsAndDrainsOnEveryOtherFrameOnly) {
    Frames(10);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 100.0f);  // three left: no fight yet
    // SetTargets is followed by a fresh reading of the health, so each count is judged by its own
    // ten frames: five drain steps take 1.0, which is 0.2 a step. The health carries over from 2
    // to 1 without a reset.
    for (int left : {2, 1}) {
        SetTargets(left);
        const float before = script->PlayerHealth;
        Frames(10);
        EXPECT_NEAR(script->PlayerHealth, before - 1.0f, 1e-3f) << left;  // five drain steps
    }
    EXPECT_TRUE(Find("Level/Gunman")->GetComponent<Animator>()->GetBool("Shoot"));
    EXPECT_EQ(Find("Level/Enemy Gun1")->transform()->position(), Vector3(5, 1, 0));
    SetTargets(0);
    const float held = script->PlayerHealth;
    Frames(10);
    EXPECT_FLOAT_EQ(script->PlayerHealth, held);
}

TEST_F(LastTwoTest, TheHealthOutStopsTheDrainAndFailsOnce) {
    SetTargets(2);
    // At 0.2 a step, 100 lasts 500 steps. With a step on the first frame and on every other one
    // after it, 997 frames make 499 steps and leave about 0.2; the four frames that follow hold
    // two more turns, enough to cross zero despite float rounding.
    Frames(997);  // 499 drain steps
    EXPECT_GT(script->PlayerHealth, 0.0f);
    EXPECT_EQ(Lost(), 0u);
    Frames(4);
    EXPECT_FALSE(script->PlayerDeadFlag);
    EXPECT_EQ(Lost(), 1u);
    const float last = script->PlayerHealth;
    Frames(20);
    EXPECT_FLOAT_EQ(script->PlayerHealth, last);
    EXPECT_FALSE(script->FailFlag);
}

// Blue alone has a DamageManager, because one test shoots him and leaves the body; elsewhere the
// men are removed with Destroy.
const char* kPairs = R"Y(
name: Level
children:
  - name: Blue
    components: [ {Animator: {}}, {Behaviour_AI: {}}, {DamageManager: {}} ]
  - name: Black
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
  - name: BlackBald
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
  - name: White
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
  - name: Boss
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
  - name: Script
    components:
      - Level29Work: { Blue: /Level/Blue, Black: /Level/Black, BlackBald: /Level/BlackBald,
                       White: /Level/White, Boss: /Level/Boss }
)Y";

class PairsTest : public FightFixture {
protected:
    void SetUp() override {
        Mission(5);
        ASSERT_TRUE(Load(kPairs));
        script = Script<Level29Work>("Level/Script");
        boss = Find("Level/Boss")->GetComponent<Behaviour_AI>();
        Frames(1);
    }
    Level29Work* script = nullptr;
    Behaviour_AI* boss = nullptr;
};

TEST_F(PairsTest, TheBossWalksAtHalfASecondAndWhenOneTargetIsLeftAndNoMore) {
    Advance(0.4f);
    EXPECT_FALSE(boss->walk);
    Advance(0.2f);
    EXPECT_TRUE(boss->walk);
    // Clearing walk by hand makes each new true the script's own doing. The count then drops to 1
    // twice, by way of 2, and the second drop must not start the boss again.
    boss->walk = false;
    SetTargets(1);
    Frames(1);
    EXPECT_TRUE(boss->walk);
    boss->walk = false;
    SetTargets(2);
    Frames(1);
    SetTargets(1);
    Frames(1);
    EXPECT_FALSE(boss->walk);
}

TEST_F(PairsTest, ADeadBossIsLeftAlone) {
    boss->death = true;
    Advance(1.0f);
    SetTargets(1);
    Frames(1);
    EXPECT_FALSE(boss->walk);
}

TEST_F(PairsTest, WhenOneOfAPairFallsHisPartnerFiresAndDrainsWhileHeStands) {
    // The pairs need about a second to arm, and Blue falls after that. Black must hold his fire
    // 1.9 s later and be firing at 2.1 s, and the four ticks that follow take 5 each: 100 - 20 =
    // 80.
    Advance(1.1f);  // the pairs are armed
    Destroy(Find("Level/Blue"));
    Frames(1);
    Advance(1.9f);
    Animator* black = Find("Level/Black")->GetComponent<Animator>();
    EXPECT_FALSE(black->GetBool("Firing Rifle"));
    Advance(0.2f);
    EXPECT_TRUE(black->GetBool("Firing Rifle"));
    Advance(3.5f);  // ticks at 0.5, 1.5, 2.5, 3.5 s after he opened fire
    EXPECT_FLOAT_EQ(script->PlayerHealth, 80.0f);
    Destroy(Find("Level/Black"));
    Advance(3.0f);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 80.0f);
    // The repeating call goes on being scheduled after Black is gone and takes nothing, so
    // IsInvoking tells that the chain was started, not that anyone is firing.
    EXPECT_TRUE(script->IsInvoking("DecreaseHealthByBlack"));  // the chain lives on
    EXPECT_FALSE(Find("Level/White")->GetComponent<Animator>()->GetBool("Firing Rifle"));
}

TEST_F(PairsTest, AShotPartnerCountsAsGoneThoughHisBodyStays) {
    Advance(1.1f);
    Find("Level/Blue")->GetComponent<DamageManager>()->ApplyDamage(1000);
    Advance(2.1f);
    EXPECT_TRUE(Find("Level/Black")->GetComponent<Animator>()->GetBool("Firing Rifle"));
    EXPECT_FALSE(script->flag1);
}

const char* kGang = R"Y(
name: Level
children:
  - name: Thug
    tag: floor
    components: [ {Animator: {}}, {Behaviour_AI: {walk: true}} ]
  - name: Script
    components: [ {Level27Work: {}} ]
)Y";

// The gang wears the player down while he can fire back; the decisive bullet's flight
// (the rifle put away) takes nothing.
TEST_F(FightFixture, TheGangOpensFireWithTwoLeftAndDrainsWhileNoDecisiveBulletFlies) {
    Mission(3);
    ASSERT_TRUE(Load(kGang));
    auto* script = Script<Level27Work>("Level/Script");
    Frames(1);
    EXPECT_EQ(Level27Work::instance.get(), script);
    SetTargets(2);
    Advance(1.1f);
    EXPECT_TRUE(script->shooting);
    EXPECT_TRUE(Find("Level/Thug")->GetComponent<Behaviour_AI>()->idle);
    EXPECT_TRUE(Find("Level/Thug")->GetComponent<Animator>()->GetBool("Shoot"));
    const float before = script->PlayerHealth;
    Frames(10);
    // A loss of 2.0 in ten frames is 0.2 a frame: unlike the last two gunmen, this gang drains on
    // each frame.
    EXPECT_NEAR(script->PlayerHealth, before - 2.0f, 1e-3f);
    bullet_follow_action::bulletSpawned = true;
    Frames(10);
    // The flag is static and TearDown does not touch it, so it is cleared here, before the check,
    // to keep it from reaching later tests.
    bullet_follow_action::bulletSpawned = false;
    EXPECT_NEAR(script->PlayerHealth, before - 2.0f, 1e-3f);
}

}  // namespace
}  // namespace sniper::test
