// The civilian: his stroll, the flight an enemy's pistol shot sets off (once per alarm),
// his calming down at the refuge, and his death, which reports to nobody.

#include <gtest/gtest.h>

#include "actors/Civilian.h"
#include "actors/PistolDamage.h"
#include "mission/EnemyCounter.h"
#include "platform/navigation/NavMeshAgent.h"
#include "EnemiesFixture.h"

namespace sniper::test {
namespace {

// Drives one spawned civilian through stroll, alarm, flight and death by moving objects onto him
// or calling his methods, then stepping frames and reading his agent, animator and fields. SetUp
// spawns the street and runs one frame, so his start-up logic has run before a test body begins.
// His flag ties the alarm tests together: it is false from the alarm until he reaches the refuge.
// Sounds and mission results are counted in the fixture's trace.
class CivilianTest : public EnemiesFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Spawn("fixture_enemy_street"));
        civilian = Find("fixture_enemy_street(Clone)/Walker")->GetComponent<Civilian>();
        ASSERT_TRUE(civilian);
        Frames(1);
    }
    NavMeshAgent* Agent() { return civilian->GetComponent<NavMeshAgent>(); }
    Animator* Anim() { return civilian->GetComponent<Animator>(); }
    Vector3 At(const char* path) {
        return Find(std::string("fixture_enemy_street(Clone)/") + path)->transform()->position();
    }

    Civilian* civilian = nullptr;
};

TEST_F(CivilianTest, StrollsToHisFirstPost) {
    EXPECT_EQ(Agent()->destination(), At("Posts/S0"));
    EXPECT_EQ(civilian->EnemyAnim.get(), Anim());
    Advance(6.0f);
    EXPECT_EQ(civilian->currentwalkpoint, 1) << "reached the first post and turned to the next";
}

// The shot costs 20 health: he starts with 50 and is left with 30. The hit comes from overlap, so
// a frame has to run after the shot is moved onto him.
TEST_F(CivilianTest, APistolHitHurtsHimAndAfterAStartledSecondHeRunsForTheRefuge) {
    Find("fixture_enemy_street(Clone)/PistolShot")->transform()->SetPosition(civilian->transform()->position());
    Frames(1);
    EXPECT_FLOAT_EQ(civilian->Health, 30.0f);
    EXPECT_FALSE(civilian->flag);
    EXPECT_TRUE(Anim()->GetBool("Run"));
    EXPECT_FALSE(Agent()->IsEnabled()) << "startled on the spot";

    // Brackets the startled second: one frame plus 0.9 s is about 0.92 s, still frozen; another
    // 0.15 s makes about 1.07 s, and he runs.
    Advance(0.9f);
    EXPECT_FALSE(Agent()->IsEnabled());
    Advance(0.15f);
    EXPECT_FALSE(Anim()->GetBool("Run"));
    EXPECT_TRUE(Anim()->GetBool("RunT"));
    EXPECT_TRUE(Agent()->IsEnabled());
    EXPECT_FLOAT_EQ(Agent()->speed, Civilian::kFleeSpeed);
    EXPECT_EQ(Agent()->destination(), At("Refuge"));
}

TEST_F(CivilianTest, AlarmedTwiceOnTheWayHeFleesOnceAndCanBeAlarmedAgainAtTheRefuge) {
    civilian->AlertEnemy();
    Advance(1.1f);
    ASSERT_TRUE(Agent()->IsEnabled());
    civilian->AlertEnemy();  // a second shot on the way
    EXPECT_TRUE(Agent()->IsEnabled()) << "no second startled stop";
    EXPECT_FALSE(Anim()->GetBool("Run"));

    // Steps frame by frame so the checks below see the very frame of arrival, before the pause can
    // run out. The 10 s cap turns a blocked path into a failed assertion instead of an endless
    // loop.
    float t = 0;
    while (!civilian->flag && t < 10) {
        Frames(1);
        t += 1.0f / 60;
    }
    ASSERT_TRUE(civilian->flag) << "never reached the refuge";
    EXPECT_FALSE(Anim()->GetBool("RunT"));
    EXPECT_FLOAT_EQ(Agent()->speed, Civilian::kCalmSpeed);
    EXPECT_TRUE(Anim()->GetBool("Idle")) << "a pause at the refuge";
    EXPECT_FALSE(Agent()->IsEnabled());

    Advance(3.1f);
    EXPECT_TRUE(Agent()->IsEnabled());
    // He was heading for S0 when alarmed, yet resumes with S1.
    EXPECT_EQ(Agent()->destination(), At("Posts/S1")) << "back to his stroll";

    civilian->AlertEnemy();
    EXPECT_FALSE(civilian->flag);
    EXPECT_TRUE(Anim()->GetBool("Run"));
}

TEST_F(CivilianTest, HisDeathBleedsFreezesAndHidesHimSixSecondsLaterWithoutCountingAsATarget) {
    GameObject* referee = Load("name: Referee\ncomponents:\n  - EnemyCounter: { _totalEnemies: 3 }\n");
    Frames(1);
    auto* counter = referee->GetComponent<EnemyCounter>();

    // 50 - 60 leaves -10, with no clamping at zero. The later hit of 20 would make it -30, so an
    // unchanged -10 proves the corpse ignored it.
    civilian->DamageTake(60.0f);
    GameObject* blood = Find("fixture_enemy_street(Clone)/Walker/Blood");
    EXPECT_TRUE(blood->activeSelf());
    EXPECT_FALSE(Anim()->IsEnabled());
    EXPECT_FALSE(Agent()->IsEnabled());
    EXPECT_EQ(trace.Count("sound", {{"clip", "fail"}}), 1u);

    civilian->DamageTake(20.0f);  // a corpse takes no more
    civilian->AlertEnemy();
    EXPECT_FLOAT_EQ(civilian->Health, -10.0f);
    EXPECT_EQ(trace.Count("sound", {{"clip", "fail"}}), 1u);
    EXPECT_FALSE(Agent()->IsEnabled());

    // 5.9 s and then 6.1 s after death, one check on either side of the six-second limit.
    Advance(5.9f);
    EXPECT_TRUE(civilian->gameObject()->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(civilian->gameObject()->activeSelf());
    EXPECT_EQ(counter->TotalEnemies(), 3) << "an innocent is not a target";
    EXPECT_EQ(trace.Count("result"), 0u) << "the mission result is a level script's decision";
}

TEST_F(CivilianTest, ACorpseAtAPostDoesNotGetUpAgain) {
    civilian->DamageTake(100.0f);
    civilian->transform()->SetPosition(At("Posts/S0"));
    // Four seconds outlast the pause at a post. Had the body's arrival started one, its end would
    // have switched the agent back on by now.
    Advance(4.0f);
    EXPECT_FALSE(Agent()->IsEnabled());
    EXPECT_FALSE(Anim()->GetBool("Idle"));
}

TEST_F(CivilianTest, HitsBelowHisHealthOnlyHurtHim) {
    // 50 - 49 leaves 1 and he lives; the next point brings exactly 0, which already counts as
    // death.
    civilian->DamageTake(49.0f);
    EXPECT_FLOAT_EQ(civilian->Health, 1.0f);
    EXPECT_TRUE(Anim()->IsEnabled());
    civilian->DamageTake(1.0f);
    EXPECT_FALSE(Anim()->IsEnabled()) << "0 health is death";
}

}  // namespace
}  // namespace sniper::test
