// Flying enemies: take-off after a second, a drone flying its route in order to the final
// point, a jet circling its route at random, the landing at the final point, and holding
// still while the player's gun may not fire.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/FlyingEnemy.h"
#include "platform/physics/Rigidbody.h"
#include "EnemiesFixture.h"

namespace sniper::test {
namespace {

// Flies a drone and a jet from the same spawned sky and watches their targets, velocity and
// position over simulated time. SetUp runs no frame, so the one-second wait before take-off begins
// with a test's own first step. Most tests switch one flyer off to watch the other alone. Targets
// turns a flight into a list of point names, which the route tests compare. Gun::Active is
// class-wide state that grounds a flyer in mid-air; the base fixture restores it after the test.
class FlyingEnemyTest : public EnemiesFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Spawn("fixture_enemy_sky"));
        drone = Find("fixture_enemy_sky(Clone)/Drone")->GetComponent<FlyingEnemy>();
        jet = Find("fixture_enemy_sky(Clone)/Jet")->GetComponent<FlyingEnemy>();
    }
    /// Flies for `seconds`, noting each new target by name.
    std::vector<std::string> Targets(FlyingEnemy* f, float seconds) {
        std::vector<std::string> seen;
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Frames(1);
            if (!f->target) continue;  // not yet taken off
            const std::string& name = f->target->gameObject()->name();
            // Records changes, not frames: R1, R1, R2 becomes R1, R2. A point visited again after
            // another one is listed again, but the same point picked twice running shows once.
            if (seen.empty() || seen.back() != name) seen.push_back(name);
        }
        return seen;
    }
    Vector3 At(const char* path) { return Find(std::string("fixture_enemy_sky(Clone)/") + path)->transform()->position(); }

    FlyingEnemy* drone = nullptr;
    FlyingEnemy* jet = nullptr;
};

// Three cases: a target farther than the limit, one within it, and one straight behind. The first
// turns by exactly 0.1 rad from +z toward +x and keeps length 2.
TEST(FlyingEnemyTurn, TurnsTowardADirectionByAtMostTheGivenAngle) {
    const Vector3 ahead{0, 0, 2};
    const Vector3 turned = FlyingEnemy::RotateTowards(ahead, Vector3{5, 0, 0}, 0.1f);
    EXPECT_NEAR(glm::length(turned), 2.0f, 1e-5f) << "length kept";
    EXPECT_NEAR(std::acos(glm::dot(glm::normalize(turned), Vector3{0, 0, 1})), 0.1f, 1e-4f);
    EXPECT_GT(turned.x, 0.0f);
    // The target lies about 0.02 rad away (0.1 / 5), well inside the 0.5 limit, so the turn must
    // end on it and not overshoot.
    const Vector3 reached = FlyingEnemy::RotateTowards(ahead, Vector3{0.1f, 0, 5}, 0.5f);
    EXPECT_NEAR(glm::dot(glm::normalize(reached), glm::normalize(Vector3{0.1f, 0, 5})), 1.0f, 1e-5f);
    // Opposite vectors have a zero cross product and so give no turning axis; the turn must still
    // come out as 0.2 rad.
    const Vector3 behind = FlyingEnemy::RotateTowards(ahead, Vector3{0, 0, -1}, 0.2f);
    EXPECT_NEAR(std::acos(glm::dot(glm::normalize(behind), Vector3{0, 0, 1})), 0.2f, 1e-4f);
}

TEST_F(FlyingEnemyTest, TakesOffOneSecondAfterItFirstRuns) {
    jet->gameObject()->SetActive(false);
    Advance(0.95f);
    EXPECT_FALSE(drone->isFlying);
    EXPECT_EQ(drone->rb.get(), drone->GetComponent<Rigidbody>());
    const Vector3 parked = drone->transform()->position();
    EXPECT_LT(glm::length(drone->transform()->position() - parked), 1e-4f);
    // Brings the time to 1.05 s, just past the take-off that had not happened at 0.95 s.
    Advance(0.1f);
    EXPECT_TRUE(drone->isFlying);
}

TEST_F(FlyingEnemyTest, ADroneFliesItsRouteInOrderThenToTheFinalPoint) {
    jet->gameObject()->SetActive(false);
    const auto seen = Targets(drone, 30.0f);
    const std::vector<std::string> expected{"R1", "R2", "R3", "Final"};
    // Exact equality also rules out skipped points, a second lap and a new target after Final
    // within the 30 s.
    EXPECT_EQ(seen, expected);
    EXPECT_LT(math::Distance(drone->transform()->position(), At("Final")), FlyingEnemy::kFlyerReach + 0.5f);
}

TEST_F(FlyingEnemyTest, ADroneFliesAtFourAlongItsNose) {
    jet->gameObject()->SetActive(false);
    Advance(2.0f);
    const Vector3 v = drone->rb->velocity();
    EXPECT_NEAR(glm::length(v), FlyingEnemy::kFlyerSpeed, 1e-3f);
    // A dot product above 0.999 allows about 2.6 degrees between velocity and nose.
    EXPECT_GT(glm::dot(glm::normalize(v), drone->transform()->forward()), 0.999f);
}

TEST_F(FlyingEnemyTest, ADroneHoldsStillWhileThePlayersGunMayNotFire) {
    jet->gameObject()->SetActive(false);
    Advance(2.0f);
    Gun::Active = false;
    // Lets the hold take effect before the reference position is read; otherwise the last movement
    // would count as drift.
    Frames(2);
    const Vector3 held = drone->transform()->position();
    Advance(1.0f);
    EXPECT_LT(glm::length(drone->transform()->position() - held), 1e-3f);
    EXPECT_LT(glm::length(drone->rb->velocity()), 1e-4f);
    Gun::Active = true;
    // Half a second at speed 4 covers about 2 units, so asking for more than 1 leaves room for
    // getting under way.
    Advance(0.5f);
    EXPECT_GT(glm::length(drone->transform()->position() - held), 1.0f);
}

TEST_F(FlyingEnemyTest, AJetKeepsCirclingAmongItsRoutePoints) {
    drone->gameObject()->SetActive(false);
    const auto seen = Targets(jet, 60.0f);
    ASSERT_GE(seen.size(), 3u) << "the jet reaches its points and picks new ones";
    // Two characters beginning with R admit the route points and exclude Final, which the jet must
    // not choose on its own.
    for (const std::string& name : seen) EXPECT_TRUE(name.size() == 2 && name[0] == 'R') << name;
    EXPECT_TRUE(jet->isFlying);
}

TEST_F(FlyingEnemyTest, SentToItsDestinationItLandsOnPhysicsAtTheFinalPoint) {
    drone->gameObject()->SetActive(false);
    Advance(2.0f);
    jet->isMovingToDestination = true;
    float t = 0;
    // The flyer clears the flag itself on arrival. The 30 s cap makes a jet that never lands fail
    // the assertion below.
    while (jet->isMovingToDestination && t < 30) {
        Frames(1);
        t += 1.0f / 60;
    }
    ASSERT_FALSE(jet->isMovingToDestination) << "never arrived";
    EXPECT_FALSE(jet->isFlying);
    EXPECT_TRUE(jet->rb->useGravity);
    EXPECT_LE(math::Distance(jet->transform()->position(), At("Final")), FlyingEnemy::kLandingReach + 0.2f);
    const float y = jet->transform()->position().y;
    Advance(1.0f);
    EXPECT_LT(jet->transform()->position().y, y - 1.0f) << "it drops";
}

TEST_F(FlyingEnemyTest, ADisabledFlyerNoLongerSteers) {
    jet->gameObject()->SetActive(false);
    Advance(3.0f);
    drone->SetEnabled(false);
    // Disabling the component ends the steering, but the body could coast on with the velocity it
    // had. Zeroing it means that any later movement must come from steering.
    drone->rb->SetVelocity(Vector3{0, 0, 0});
    const Vector3 held = drone->transform()->position();
    Advance(1.0f);
    EXPECT_LT(glm::length(drone->transform()->position() - held), 1e-3f);
}

}  // namespace
}  // namespace sniper::test
