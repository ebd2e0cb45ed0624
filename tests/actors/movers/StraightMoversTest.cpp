// Straight-line movers and rotators: which step per frame and which per second, the
// helicopter that flies off for 8 seconds, the parachutist, the crashed helicopter, and
// the enemy projectile with or without a body of its own.
#include <string>

#include "actors/HelicopterStopRotataion.h"
#include "actors/ProjectileMoveFWDZarek.h"
#include "actors/RotateTyre.h"
#include "actors/Runner.h"
#include "actors/heli_drops_parachutes.h"
#include "actors/heli_fly.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

class StraightMoversTest : public GameFixture {};

// An enemy projectile flies along its forward at its speed: by its body's velocity, or, a
// tracer with no body, by its transform; a second of flight covers `speed` either way.
TEST_F(StraightMoversTest, AnEnemyProjectileFliesItsSpeedWithOrWithoutABody) {
    for (const char* body : {"  - Rigidbody: { useGravity: false }\n", ""}) {
        SCOPED_TRACE(*body ? "with a body" : "without one");
        GameObject* shot = Load(std::string("name: Tracer\nrotation: [0, 90, 0]\ncomponents:\n") + body +
                                "  - ProjectileMoveFWDZarek: { speed: 12 }\n");
        Advance(1.0f);
        const Vector3 at = shot->transform()->position();
        EXPECT_NEAR(at.x, 12.0f, 0.5f);
        EXPECT_NEAR(at.z, 0.0f, 1e-3f);
        Destroy(shot);
        Frames(1);
    }
}

TEST_F(StraightMoversTest, RunnerAndTyreStepPerFrameWhileTheCheckpointTurnsPerSecond) {
    // One second of play at two frame rates: per-frame steps differ, the per-second one not.
    struct Case {
        float dt;
        float tyreDegrees;
    } cases[] = {{1.0f / 30, 30 * 2.0f}, {1.0f / 60, 60 * 2.0f}};
    for (const Case& c : cases) {
        GameObject* tyre = Load("name: Tyre\ncomponents: [ {RotateTyre: {axis: y, speed: 2}} ]\n");
        GameObject* mark = Load("name: Mark\ncomponents: [ {checkpoint_rotation: {}} ]\n");
        GameObject* run = Load("name: Run\ncomponents: [ {Runner: {speed: 1}} ]\n");
        const int frames = static_cast<int>(std::lround(1.0f / c.dt));
        Frames(frames, c.dt);
        const Quaternion expectTyre = math::Euler(0, c.tyreDegrees, 0);
        EXPECT_LT(math::Angle(tyre->transform()->rotation(), expectTyre), 0.05f) << c.dt;
        EXPECT_LT(math::Angle(mark->transform()->rotation(), math::Euler(0, 0, 20)), 0.05f) << c.dt;
        EXPECT_NEAR(run->transform()->position().z, static_cast<float>(frames), 1e-3f) << c.dt;
        Destroy(tyre);
        Destroy(mark);
        Destroy(run);
        Frames(1, c.dt);
    }
}

TEST_F(StraightMoversTest, ARunnerGathersPaceUpToOneUnitAFrame) {
    GameObject* run = Load("name: Run\ncomponents: [ {Runner: {speed: 0.01, acceleration: 1}} ]\n");
    auto* r = run->GetComponent<Runner>();
    Frames(30, 0.02f);  // 0.6 s: the step has grown to 0.61
    EXPECT_NEAR(r->speed, 0.61f, 1e-4f);
    Frames(30, 0.02f);
    EXPECT_GE(r->speed, 1.0f);
    EXPECT_LT(r->speed, 1.03f);  // it stops growing once it has reached 1
}

TEST_F(StraightMoversTest, TheHelicopterFliesOffForEightSecondsUpOrForward) {
    GameObject* up = Load("name: Up\ncomponents: [ {heli_fly: {direction: 0, speed: 2}} ]\n");
    GameObject* away = Load("name: Away\ncomponents: [ {heli_fly: {direction: 1, speed: 3, end_bool: false}} ]\n");
    Advance(10.0f);
    EXPECT_NEAR(up->transform()->position().y, 16.0f, 0.1f);  // stopped after 8 s
    EXPECT_NEAR(up->transform()->position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(away->transform()->position().z, 30.0f, 0.1f);  // without an end it keeps going
    EXPECT_TRUE(heli_fly::instance);
}

TEST_F(StraightMoversTest, AParachutistSinksOnlyOnceLetGo) {
    GameObject* man = Load("name: Man\nposition: [0, 50, 0]\ncomponents: [ {heli_drops_parachutes: {speed: 7}} ]\n");
    auto* chute = man->GetComponent<heli_drops_parachutes>();
    Advance(1.0f);
    EXPECT_EQ(man->transform()->position().y, 50.0f);
    chute->jump = true;
    Advance(2.0f);
    EXPECT_NEAR(man->transform()->position().y, 48.0f, 0.05f);  // 1 unit a second from the first run
}

TEST_F(StraightMoversTest, ACrashedHelicopterSettlesAndItsRotorsSlowDown) {
    GameObject* heli = Load(R"Y(
name: Heli
components:
  - Rigidbody: {}
  - RotateTyre: { axis: y, speed: 40 }
  - HelicopterStopRotataion: {}
children:
  - name: TailRotor
    components: [ {RotateTyre: {axis: x, speed: 40}} ]
)Y");
    Frames(1);
    heli->GetComponent<HelicopterStopRotataion>()->OnCollisionEnter(Collision{});
    auto* body = heli->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(heli->GetComponent<RotateTyre>()->speed, 0.5f);
    EXPECT_EQ(Find("Heli/TailRotor")->GetComponent<RotateTyre>()->speed, 0.5f);
}

}  // namespace
}  // namespace sniper::test
