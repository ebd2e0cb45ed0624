// The patrolling gunman: his patrol with its pause at each post, his alert and shot, the
// chase and stand-to-fire around 120 units, his death and the player's.

#include <gtest/gtest.h>

#include "actors/Enemy.h"
#include "actors/Enemy_2.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "EnemiesFixture.h"

namespace sniper::test {
namespace {

// Follows one gunman through patrol, alert, chase and death, mostly by calling his methods
// directly and reading his agent, animator, bullets and sounds. SetUp runs one frame so that he
// has found the player and set off for his first post. Methods such as AlertEnemy and PlayerDied
// act at once, whereas animator states and the chase need frames to follow, which explains where
// the tests step time. The last test loads a second kind of gunman into the same yard and expects
// silence from both.
class GunmanTest : public EnemiesFixture {
protected:
    void SetUp() override {
        yard = Spawn("fixture_enemy_yard");
        ASSERT_TRUE(yard);
        gunman = Find("fixture_enemy_yard(Clone)/Gunman")->GetComponent<Enemy>();
        ASSERT_TRUE(gunman);
        player = Find("fixture_enemy_yard(Clone)/PlayerRig");
        Frames(1);
    }
    NavMeshAgent* Agent() { return gunman->GetComponent<NavMeshAgent>(); }
    Animator* Anim() { return gunman->GetComponent<Animator>(); }
    Vector3 PostPosition(const char* post) {
        return Find(std::string("fixture_enemy_yard(Clone)/Patrol/") + post)->transform()->position();
    }
    // Counts clones in the whole scene, inactive ones included, so a bullet that has been put away
    // would still be counted.
    std::size_t Bullets() { return CountNamed("fixture_enemy_bullet(Clone)"); }

    GameObject* yard = nullptr;
    Enemy* gunman = nullptr;
    GameObject* player = nullptr;
};

// The values sit on both sides of each limit: below 0.5 the aim is true, from 0.5 up to 0.65 it
// misses by +1, from 0.65 by -2. That makes shares of 50, 15 and 35 percent. For the hit point
// (10, 2, 30) the misses are (11, 2, 31) and (8, 2, 28); the height stays the same.
TEST(GunmanAim, HalfTheShotsAreAimedTheRestMissByPlusOneOrMinusTwo) {
    const Vector3 hit{10, 2, 30};
    struct Case { float v; Vector3 expected; } cases[] = {
        {0.0f, hit}, {0.49f, hit},
        {0.5f, hit + Vector3{1, 0, 1}}, {0.64f, hit + Vector3{1, 0, 1}},
        {0.65f, hit + Vector3{-2, 0, -2}}, {0.99f, hit + Vector3{-2, 0, -2}},
    };
    for (const Case& c : cases) EXPECT_EQ(Enemy::AimPoint(hit, c.v), c.expected) << "v = " << c.v;
}

TEST_F(GunmanTest, FirstRunHeadsForTheCurrentPatrolPointAndFindsThePlayer) {
    EXPECT_EQ(Agent()->destination(), PostPosition("P0"));
    EXPECT_EQ(gunman->naveagent.get(), Agent());
    EXPECT_EQ(gunman->EnemyAnim.get(), Anim());
    EXPECT_EQ(gunman->Player.get(), player->transform()) << "no briefing: the object tagged Player";
}

TEST_F(GunmanTest, StandsThreeSecondsAtEachPostThenWalksToTheNext) {
    float walked = 0;
    // Waits for the arrival itself, since the walking time depends on the yard; the three seconds
    // are measured from this frame. Ten seconds without an arrival fail the assertion below.
    while (!Anim()->GetBool("Idle") && walked < 10) {
        Frames(1);
        walked += 1.0f / 60;
    }
    ASSERT_TRUE(Anim()->GetBool("Idle")) << "never reached the first post";
    // The index moves on at arrival, not at departure: he still stands at P0 while it already
    // names P1.
    EXPECT_EQ(gunman->currentwalkpoint, 1);
    EXPECT_FALSE(Agent()->IsEnabled());

    // 2.9 s and then 3.1 s into the pause, on either side of its end.
    Advance(2.9f);
    EXPECT_TRUE(Anim()->GetBool("Idle")) << "still standing before 3 seconds";
    EXPECT_FALSE(Agent()->IsEnabled());
    Advance(0.2f);
    EXPECT_FALSE(Anim()->GetBool("Idle"));
    EXPECT_TRUE(Agent()->IsEnabled());
    EXPECT_EQ(Agent()->destination(), PostPosition("P1"));
}

TEST_F(GunmanTest, AlertFacesThePlayerFiresOneBulletAndStartsTheChase) {
    // Switched off first so that the check below proves the alert itself turns the agent on. No
    // frame runs after the alert, so the bullet is still where it was created.
    Agent()->SetEnabled(false);
    gunman->AlertEnemy();

    EXPECT_TRUE(Agent()->IsEnabled());
    EXPECT_TRUE(gunman->FollowPlayer);
    EXPECT_EQ(Bullets(), 1u);
    EXPECT_EQ(trace.Count("sound", {{"clip", "shot"}}), 1u);
    EXPECT_FLOAT_EQ(gunman->GetComponent<AudioSource>()->volume, Enemy::kShotVolume);

    // The gunman ends up facing the "Hit" point; the bullet leaves the muzzle toward it or
    // toward one of the two near misses.
    const Vector3 hit = Find("fixture_enemy_yard(Clone)/PlayerRig/HitPoint")->transform()->position();
    GameObject* bullet = nullptr;
    CurrentWorld().ForEachObject([&](GameObject* go) {
        if (go->name() == "fixture_enemy_bullet(Clone)") bullet = go;
    });
    ASSERT_TRUE(bullet);
    // It left the muzzle as the gunman faced the player, before he turned to the "Hit" point.
    Transform* muzzleAt = Find("fixture_enemy_yard(Clone)/Gunman/Muzzle")->transform();
    // The muzzle moves with the gunman's body, so its place at the moment of firing has to be
    // rebuilt: turn him to the player, read the muzzle, turn him back. Without the last step the
    // facing check at the end would test the pose set here instead of the one the alert left.
    const Quaternion aimedAtHit = gunman->transform()->rotation();
    gunman->transform()->LookAt(player->transform());
    const Vector3 muzzle = muzzleAt->position();
    gunman->transform()->SetRotation(aimedAtHit);
    EXPECT_LT(glm::length(bullet->transform()->position() - muzzle), 1e-4f);
    // Which of the three points was chosen depends on a random draw, so any of them passes. A dot
    // product above 0.9999 allows about 0.8 degrees.
    bool aimedAtOne = false;
    for (Vector3 aim : {hit, hit + Vector3{1, 0, 1}, hit + Vector3{-2, 0, -2}})
        aimedAtOne |= glm::dot(bullet->transform()->forward(), glm::normalize(aim - muzzle)) > 0.9999f;
    EXPECT_TRUE(aimedAtOne);
    const Vector3 toHit = glm::normalize(hit - gunman->transform()->position());
    EXPECT_GT(glm::dot(gunman->transform()->forward(), toHit), 0.9999f);
}

TEST_F(GunmanTest, AnAlertedGunmanNoLongerStopsAtPosts) {
    gunman->AlertEnemy();
    Advance(4.0f);
    EXPECT_FALSE(Anim()->GetBool("Idle"));
    EXPECT_EQ(gunman->currentwalkpoint, 0);
}

TEST_F(GunmanTest, ChasesAtSpeedFourFromExactly120UnitsAndStandsToFireCloser) {
    const Vector3 at = gunman->transform()->position();
    // Set directly instead of through AlertEnemy, which would fire a bullet and spoil the zero
    // count at the end. The agent is switched off so that he stays at the measured spot and the
    // chase has to turn it on again.
    gunman->FollowPlayer = true;
    Agent()->SetEnabled(false);

    player->transform()->SetPosition(at + Vector3{120, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Agent()->speed, Enemy::kChaseSpeed);
    EXPECT_TRUE(Agent()->IsEnabled()) << "the chase switches the agent back on";
    EXPECT_EQ(Agent()->destination(), player->transform()->position());
    EXPECT_FALSE(Anim()->GetBool("Walk"));

    // Measured anew from where he stands now, as the chase may have moved him. 119.5 is just under
    // the limit, while exactly 120 above still meant chasing.
    player->transform()->SetPosition(gunman->transform()->position() + Vector3{119.5f, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Agent()->speed, 0.0f);
    EXPECT_TRUE(Anim()->GetBool("Fire"));
    // The Fire parameter is set in one frame; the animator enters the state of that name in the
    // next.
    Frames(1);
    EXPECT_EQ(Anim()->CurrentStateName(), "Fire");
    EXPECT_EQ(Bullets(), 0u) << "the chase itself fires nothing";
}

TEST_F(GunmanTest, DeathStopsThePatrolFreezesThePoseAndPlaysTheDeathSound) {
    while (!Anim()->GetBool("Idle")) Frames(1);  // standing at the first post
    gunman->EnemyHit();
    EXPECT_FALSE(gunman->FollowPlayer);
    EXPECT_FALSE(Anim()->IsEnabled());
    EXPECT_FALSE(Agent()->IsEnabled());
    EXPECT_EQ(trace.Count("sound", {{"clip", "fail"}}), 1u);
    EXPECT_FLOAT_EQ(gunman->GetComponent<AudioSource>()->volume, Enemy::kDeathVolume);
    // He died during the pause at a post. Four seconds outlast it, so its pending end would have
    // switched the agent on again.
    Advance(4.0f);
    EXPECT_FALSE(Agent()->IsEnabled()) << "the pause at the post never ends";
}

TEST_F(GunmanTest, PlayerDeathStandsAFiringGunmanIdle) {
    gunman->AlertEnemy();
    // One frame sets the Fire parameter and another brings the state, which must be current for
    // PlayerDied to stand him idle.
    Frames(2);
    ASSERT_EQ(Anim()->CurrentStateName(), "Fire");
    gunman->PlayerDied();
    EXPECT_FALSE(gunman->FollowPlayer);
    EXPECT_FALSE(Anim()->GetBool("Fire"));
    EXPECT_FALSE(Anim()->GetBool("Run"));
    EXPECT_TRUE(Anim()->GetBool("Idle"));
    Frames(1);
    EXPECT_EQ(Anim()->CurrentStateName(), "Idle");
}

// The counterpart of the test above: his current state is Walk, so PlayerDied leaves the Idle
// parameter alone.
TEST_F(GunmanTest, PlayerDeathLeavesAGunmanInAnyOtherPoseAsHeIs) {
    ASSERT_EQ(Anim()->CurrentStateName(), "Walk") << "on his patrol";
    gunman->PlayerDied();
    EXPECT_FALSE(Anim()->GetBool("Idle"));
}

TEST_F(GunmanTest, TheSecondKindOfGunmanChasesWithoutFiring) {
    // He is given a bullet, a fire point and a shot sound, so the zero counts below cannot come
    // from missing equipment.
    GameObject* go = Load(R"(
name: Quiet
tag: Enemy
components:
  - NavMeshAgent: {}
  - Animator: {}
  - AudioSource: { playOnAwake: false }
  - Enemy_2: { Bullet: fixture_enemy_bullet, OwnFirePoint: ., Shoot: shot }
)");
    Frames(1);
    auto* quiet = go->GetComponent<Enemy_2>();
    ASSERT_TRUE(quiet);
    quiet->AlertEnemy();
    EXPECT_TRUE(quiet->FollowPlayer);
    EXPECT_TRUE(go->GetComponent<NavMeshAgent>()->IsEnabled());
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_EQ(trace.Count("sound", {{"clip", "shot"}}), 0u);
    // Calling by name must find the method and end in the same silent alert, hence the second
    // bullet count.
    EXPECT_TRUE(quiet->CallMethod("AlertEnemy")) << "reachable by name, as designer bindings call it";
    EXPECT_EQ(Bullets(), 0u);
}

}  // namespace
}  // namespace sniper::test
