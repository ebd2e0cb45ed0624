// The gunmen's detectors: the sight ray that keeps a gunman firing while the player stands
// in it, the one-shot ray that spots a terrorist once, and the ears that hear a bullet.

#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "actors/DetectAndAlert.h"
#include "actors/DetectAndAlert1.h"
#include "actors/Enemy.h"
#include "EnemiesFixture.h"

namespace sniper::test {
namespace {

// Puts the player, a stranger or a bullet into the senses of two gunmen in one yard and checks who
// is alerted and how often. An alert shows in two ways: FollowPlayer on the gunman concerned, and
// a "shot" sound in the trace. Tests place an object, step frames, then compare both. The gunman's
// detector raises the alarm again on each frame of sight, while the sentry's is used up by its
// first find.
class DetectorTest : public EnemiesFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Spawn("fixture_enemy_yard"));
        gunman = Find("fixture_enemy_yard(Clone)/Gunman")->GetComponent<Enemy>();
        sentry = Find("fixture_enemy_yard(Clone)/Sentry")->GetComponent<Enemy>();
        Frames(1);
    }
    // Counts shots from the whole yard, not per gunman; FollowPlayer tells which of the two was
    // alerted.
    std::size_t Shots() { return trace.Count("sound", {{"clip", "shot"}}); }
    Transform* Place(const char* name, const Vector3& at) {
        Transform* t = Find(std::string("fixture_enemy_yard(Clone)/") + name)->transform();
        t->SetPosition(at);
        return t;
    }
    // Uses the direction he faces at the time of the call, so take the point before an alert turns
    // him. The height is fixed at 0.9 whatever his own is.
    Vector3 InFrontOf(Enemy* e, float metres) {
        Vector3 p = e->transform()->position() + e->transform()->forward() * metres;
        p.y = 0.9f;
        return p;
    }

    Enemy* gunman = nullptr;
    Enemy* sentry = nullptr;
};

TEST_F(DetectorTest, NothingInSightRaisesNoAlarm) {
    Frames(30);
    EXPECT_FALSE(gunman->FollowPlayer);
    EXPECT_FALSE(sentry->FollowPlayer);
    EXPECT_EQ(Shots(), 0u);
}

TEST_F(DetectorTest, ThePlayerInSightAlertsTheGunmanWhoFiresOnEveryFrameOfIt) {
    Place("PlayerRig", InFrontOf(gunman, 4));
    Frames(1);
    EXPECT_TRUE(gunman->FollowPlayer);
    EXPECT_EQ(Shots(), 1u);
    Frames(4);
    EXPECT_EQ(Shots(), 5u) << "one shot per frame while the player stays in the ray";

    Place("PlayerRig", Vector3{15, 0.9f, 15});  // out of sight again
    // Five more frames without a new shot show that the firing comes from the ray; the chase that
    // goes on adds none.
    Frames(5);
    EXPECT_EQ(Shots(), 5u);
    EXPECT_TRUE(gunman->FollowPlayer) << "once alerted he keeps chasing";
    EXPECT_FALSE(sentry->FollowPlayer) << "the alarm is his alone";
}

// The bullet is loaded far off and moved in later, so its entry is a fresh contact. An alert turns
// the gunman to the player, and a player within his ray would then add a shot per frame and spoil
// the count of one.
TEST_F(DetectorTest, ABulletThroughTheGunmansEarsAlertsHim) {
    GameObject* bullet = Load(R"(
name: PlayerBullet
tag: Bullet
position: [30, 30, 30]
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - SphereCollider: { radius: 0.05, isTrigger: true }
)");
    Place("PlayerRig", Vector3{40, 0.9f, 40});  // beyond his sight once he turns to the player
    Frames(1);
    bullet->transform()->SetPosition(Find("fixture_enemy_yard(Clone)/Gunman/Eyes")->transform()->position());
    Frames(2);
    EXPECT_TRUE(gunman->FollowPlayer);
    EXPECT_EQ(Shots(), 1u) << "one alert while the bullet stays inside";
    EXPECT_FALSE(sentry->FollowPlayer);
}

// A gunman who is also a person for the rifle: his death ends his chase where he falls.
TEST_F(DetectorTest, AGunmanShotDeadStopsChasingWhereHeFalls) {
    auto* health = gunman->gameObject()->AddComponent<DamageManager>();
    // Gives the added component a frame to start before damage reaches it. The effects of the
    // death are then checked without another frame, so they must happen inside ApplyDamage.
    Frames(1);
    gunman->AlertEnemy();
    ASSERT_TRUE(gunman->FollowPlayer);
    health->ApplyDamage(200);
    EXPECT_FALSE(gunman->FollowPlayer);
    EXPECT_FALSE(gunman->EnemyAnim->IsEnabled()) << "the pose freezes";
    EXPECT_FALSE(gunman->naveagent->IsEnabled());
    EXPECT_EQ(trace.Count("sound", {{"clip", "fail"}}), 1u) << "his death cry";
}

TEST_F(DetectorTest, TheOneShotDetectorSpotsATerroristOnceAndIsRemoved) {
    GameObject* eyes = Find("fixture_enemy_yard(Clone)/Sentry/Eyes");
    ASSERT_TRUE(eyes->GetComponent<DetectAndAlert1>());
    Place("Stranger", InFrontOf(sentry, 6));
    Frames(1);
    EXPECT_TRUE(sentry->FollowPlayer);
    EXPECT_EQ(Shots(), 1u);
    Frames(10);
    EXPECT_EQ(Shots(), 1u) << "the terrorist stays in sight, the alarm is not raised again";
    EXPECT_FALSE(eyes->GetComponent<DetectAndAlert1>());
    EXPECT_FALSE(gunman->FollowPlayer) << "the other gunman goes on patrolling";
}

TEST_F(DetectorTest, TheOneShotDetectorIgnoresThePlayer) {
    // Same spot and distance as the stranger in the test above, so what differs is who stands
    // there, not the range. The detector must also survive, still ready for a terrorist.
    Place("PlayerRig", InFrontOf(sentry, 6));
    Frames(3);
    EXPECT_FALSE(sentry->FollowPlayer);
    EXPECT_TRUE(Find("fixture_enemy_yard(Clone)/Sentry/Eyes")->GetComponent<DetectAndAlert1>());
}

}  // namespace
}  // namespace sniper::test
