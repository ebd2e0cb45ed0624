// The stationary rifleman: his volleys every 0.4 seconds from 2 seconds on, the shot
// gated by his standing-to-shoot pose or forced by the designer, the spread, the end
// of his fire at death or deactivation, the projectile built ahead for his first shot and
// each projectile's removal after its flight.

#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "actors/gun_shooting_enemy.h"
#include "EnemiesFixture.h"

namespace sniper::test {
namespace {

constexpr float kDt = 0.02f;

class RiflemanTest : public EnemiesFixture {
protected:
    gun_shooting_enemy* Rifleman(bool forced = false, bool holding = false) {
        GameObject* go = Spawn("fixture_enemy_rifleman");
        if (!go) return nullptr;
        UseGraph(go->GetComponent<Animator>(), kRiflemanGraph);
        go->GetComponent<Animator>()->SetBool("hold", holding);
        auto* r = go->GetComponent<gun_shooting_enemy>();
        r->shoot_exception_bcoz_of_zarek = forced;
        return r;
    }
    /// The projectiles in flight (the one put away for the next shot is not).
    std::size_t Tracers() { return Flying().size(); }
    std::vector<GameObject*> Flying() {
        std::vector<GameObject*> out;
        CurrentWorld().ForEachObject([&](GameObject* go) {
            if (go->name() == "fixture_enemy_tracer(Clone)" && go->activeInHierarchy()) out.push_back(go);
        });
        return out;
    }
};

TEST_F(RiflemanTest, FiresFromTwoSecondsOnEveryPointFourSeconds) {
    ASSERT_TRUE(Rifleman());
    Advance(1.98f, kDt);
    EXPECT_EQ(Tracers(), 0u);
    Advance(0.04f, kDt);
    EXPECT_EQ(Tracers(), 1u);
    Advance(0.38f, kDt);
    EXPECT_EQ(Tracers(), 1u);
    Advance(0.04f, kDt);
    EXPECT_EQ(Tracers(), 2u);
    Advance(1.2f, kDt);
    EXPECT_EQ(Tracers(), 5u);
}

TEST_F(RiflemanTest, TracersLeaveTheMuzzleWithinTheSpread) {
    gun_shooting_enemy* r = Rifleman();
    ASSERT_TRUE(r);
    Advance(2.02f, kDt);
    ASSERT_EQ(Tracers(), 1u);
    GameObject* tracer = Flying().front();
    EXPECT_LT(glm::length(tracer->transform()->position() - r->bullet_pos->position()), 1e-4f);
    // Spread bounds one degree apart give the first bound: yaw 30, pitch -10.
    const Vector3 e = tracer->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 350.0f, 0.01f);
    EXPECT_NEAR(e.y, 30.0f, 0.01f);
    EXPECT_NEAR(e.z, 0.0f, 0.01f);
}

// Ordinary bounds (the smaller first) spread the pitch: each draw lies between minus the
// first bound (included) and minus the second (excluded).
TEST_F(RiflemanTest, OrdinarySpreadBoundsScatterThePitch) {
    gun_shooting_enemy* r = Rifleman();
    ASSERT_TRUE(r);
    r->bulet_x_min = 5;
    r->bulet_x_max = 15;
    Advance(2.02f, kDt);
    std::set<int> pitches;
    for (int volley = 0; volley < 30; ++volley) {
        for (GameObject* go : Flying()) {
            int pitch = static_cast<int>(std::lround(go->transform()->eulerAngles().x));
            if (pitch > 180) pitch -= 360;
            pitches.insert(pitch);
        }
        Advance(0.4f, kDt);
    }
    ASSERT_FALSE(pitches.empty());
    EXPECT_GT(pitches.size(), 3u) << "the pitch spreads";
    EXPECT_GE(*pitches.begin(), -14);
    EXPECT_LE(*pitches.rbegin(), -5);
}

// While the briefing is still up he builds his rack of projectiles; his shots take them
// off it and each goes back after its two seconds of flight, so a long fight builds no more.
TEST_F(RiflemanTest, HisShotsComeOffTheRackBuiltAheadAndGoBackAfterTheirFlight) {
    ASSERT_TRUE(Rifleman());
    Advance(1.0f, kDt);
    const std::size_t rack = static_cast<std::size_t>(gun_shooting_enemy::kRackSize);
    ASSERT_EQ(CountNamed("fixture_enemy_tracer(Clone)"), rack) << "built ahead";
    EXPECT_EQ(Tracers(), 0u) << "put away";
    Advance(1.02f, kDt);  // 2.02 s: the first shot
    ASSERT_EQ(Tracers(), 1u);
    GameObject* first = Flying().front();
    Advance(2.43f, kDt);  // 4.45 s: its flight ended at 4.0 s
    EXPECT_FALSE(first->activeInHierarchy()) << "back on the rack";
    Advance(20.0f, kDt);
    EXPECT_EQ(CountNamed("fixture_enemy_tracer(Clone)"), rack) << "no projectile built in the fight";
    EXPECT_GE(Tracers(), 5u);
    EXPECT_LE(Tracers(), 6u) << "a flight of 2 s, a shot every 0.4 s";
}

TEST_F(RiflemanTest, ShotsPerVolleyFollowThePoseAndTheForcedFire) {
    struct Case { bool forced, holding; std::size_t perVolley; } cases[] = {
        {false, false, 1}, {true, false, 2}, {true, true, 1}, {false, true, 0},
    };
    for (const Case& c : cases) {
        CurrentWorld().UnloadActiveScene();
        ASSERT_TRUE(Rifleman(c.forced, c.holding));
        Advance(2.02f + 0.4f * 2, kDt);  // three volleys
        EXPECT_EQ(Tracers(), 3 * c.perVolley) << "forced " << c.forced << ", holding " << c.holding;
    }
}

TEST_F(RiflemanTest, StopsFiringOnceDead) {
    gun_shooting_enemy* r = Rifleman();
    Advance(2.02f, kDt);
    ASSERT_EQ(Tracers(), 1u);
    r->GetComponent<DamageManager>()->hp = 0;
    Advance(2.0f, kDt);
    EXPECT_EQ(Tracers(), 1u);
}

TEST_F(RiflemanTest, ADeadRiflemanNeverStartsFiring) {
    GameObject* go = Spawn("fixture_enemy_rifleman");
    go->GetComponent<DamageManager>()->hp = 0;
    Frames(1);
    EXPECT_FALSE(go->GetComponent<gun_shooting_enemy>()->IsInvoking("shoot"));
}

TEST_F(RiflemanTest, DeactivationCancelsHisFireForGood) {
    gun_shooting_enemy* r = Rifleman();
    Advance(2.02f, kDt);
    ASSERT_EQ(Tracers(), 1u);
    const std::vector<GameObject*> before = Flying();
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(r->IsInvoking("shoot"));
    r->gameObject()->SetActive(true);
    Advance(1.5f, kDt);
    EXPECT_EQ(Flying(), before) << "the shot in flight flies on; no new one";
    Advance(1.0f, kDt);
    EXPECT_EQ(Tracers(), 0u) << "its flight over, it is removed";
}

TEST_F(RiflemanTest, TheLastRiflemanToStartIsTheWellKnownOne) {
    gun_shooting_enemy* first = Rifleman();
    Frames(1);
    EXPECT_EQ(gun_shooting_enemy::instance.get(), first);
    gun_shooting_enemy* second = Rifleman();
    Frames(1);
    EXPECT_EQ(gun_shooting_enemy::instance.get(), second);
}

TEST_F(RiflemanTest, WithoutAProjectileNothingFlies) {
    gun_shooting_enemy* r = Rifleman();
    r->bullet = TemplateRef{};
    Advance(2.5f, kDt);
    EXPECT_EQ(Tracers(), 0u);
    EXPECT_EQ(r->bullet_val, 1);
}

}  // namespace
}  // namespace sniper::test
