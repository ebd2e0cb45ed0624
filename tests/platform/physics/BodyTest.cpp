// Rigid bodies: gravity, forces and torques in each mode, velocity, drag, kinematic
// switching, freezes, and poses that follow the object both ways.

#include <cmath>
#include <functional>

#include "platform/physics/PhysicsFixture.h"

namespace sniper::test {
namespace {

// The step length the expected values are worked out with: 50 steps make one second.
constexpr float kDt = 0.02f;

class PhysicsBodyTest : public PhysicsFixture {
protected:
    // A dynamic 1-unit ball body, far from anything.
    Rigidbody* MakeBall(const std::string& name, const Vector3& at, float mass = 1) {
        auto* ball = Make<SphereCollider>(name, at);
        auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
        rb->mass = mass;
        // Without this, damping would eat into the spins that the torque tests compare with exact
        // values.
        rb->angularDrag = 0;
        return rb;
    }
};

TEST_F(PhysicsBodyTest, GravityPullsDynamicBodiesOnly) {
    Rigidbody* falling = MakeBall("Falling", {0, 100, 0});
    Rigidbody* floating = MakeBall("Floating", {10, 100, 0});
    floating->useGravity = false;
    Rigidbody* held = MakeBall("Held", {20, 100, 0});
    held->isKinematic = true;
    // The fall comes to 9.81 · 0.0004 · 1275, about 5.00 units, against 4.905 from the continuous
    // ½gt². The tolerance of 0.01 tells the two apart, so the stepped formula is needed.
    Steps(50);  // 1 s
    // Stepped velocity first, then position: the fall is g·dt²·n(n+1)/2.
    EXPECT_NEAR(falling->transform()->position().y, 100 - 9.81f * kDt * kDt * 50 * 51 / 2, 1e-2);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3);
    EXPECT_EQ(floating->transform()->position().y, 100);
    EXPECT_EQ(held->transform()->position().y, 100);
    EXPECT_EQ(held->velocity(), Vector3(0));

    // The new gravity has no y part, so the second run adds 5 units/s along z while the -9.81
    // gained in the first second stays.
    Physics::SetGravity({0, 0, 5});
    EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 5));
    Steps(50);
    EXPECT_NEAR(falling->velocity().z, 5, 1e-3);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3);
}

TEST_F(PhysicsBodyTest, EachForceModeReadsItsVectorItsOwnWay) {
    // Every case reaches 5 units/s along x on a 2 kg body after the stated steps.
    struct Case {
        const char* name;
        ForceMode mode;
        Vector3 v;
        bool everyStep;
        int steps;
    };
    // Force gives 10 / 2 kg · 1 s = 5 and the impulse 10 / 2 kg = 5. The other two ignore the
    // mass: 5 · 1 s, and 5 directly.
    const Case cases[] = {
        {"force 10 N for 1 s", ForceMode::Force, {10, 0, 0}, true, 50},
        {"acceleration 5 for 1 s", ForceMode::Acceleration, {5, 0, 0}, true, 50},
        {"impulse 10 N·s once", ForceMode::Impulse, {10, 0, 0}, false, 1},
        {"velocity change 5 once", ForceMode::VelocityChange, {5, 0, 0}, false, 1},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each ball starts 10 units further along z, so it does not meet the earlier ones, which
        // are still moving along x.
        Rigidbody* rb = MakeBall(c.name, {0, 0, z += 10}, 2);
        rb->useGravity = false;
        for (int i = 0; i < c.steps; ++i) {
            // A continuous mode acts for one step per call, so it is applied again each time; a
            // single 10 N call would add only 0.1 units/s.
            if (c.everyStep || i == 0) rb->AddForce(c.v, c.mode);
            Steps(1);
        }
        EXPECT_NEAR(rb->velocity().x, 5, 1e-3);
        EXPECT_NEAR(rb->velocity().y, 0, 1e-6);
    }
}

TEST_F(PhysicsBodyTest, RelativeForcesAndTorquesActInTheBodysOwnAxes) {
    Rigidbody* rb = MakeBall("Chunk", {0, 0, 0});
    rb->useGravity = false;
    rb->transform()->SetEulerAngles({0, 90, 0});  // its forward is world +x
    rb->AddRelativeForce({0, 0, -3}, ForceMode::VelocityChange);
    rb->AddRelativeTorque({0, 0, 2}, ForceMode::VelocityChange);
    Steps(1);
    // The 90 degree turn about y carries local z onto world x, so the local push of -3 and spin of
    // 2 must both appear on x, with nothing left on z.
    EXPECT_NEAR(rb->velocity().x, -3, 1e-3);
    EXPECT_NEAR(rb->velocity().z, 0, 1e-3);
    EXPECT_NEAR(rb->angularVelocity().x, 2, 1e-3);
    EXPECT_NEAR(rb->angularVelocity().z, 0, 1e-3);
    // A spinning body turns: 2 rad/s for 0.5 s about x.
    Steps(25);
    // Together with the first step that is 26 steps, or 0.52 s: 1.04 rad, about 59.6 degrees.
    EXPECT_NEAR(math::Angle(rb->transform()->rotation(), math::Euler(0, 90, 0)), 2 * 0.52f * math::kRad2Deg, 1.0f);
}

TEST_F(PhysicsBodyTest, TorqueInEachModeSpinsTheBody) {
    struct Case {
        ForceMode mode;
        bool everyStep;
    };
    float z = 0;
    for (Case c : {Case{ForceMode::Force, true}, Case{ForceMode::Acceleration, true}, Case{ForceMode::Impulse, false},
                   Case{ForceMode::VelocityChange, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = MakeBall("Spinner", {0, 0, z += 10});
        rb->useGravity = false;
        for (int i = 0; i < 10; ++i) {
            if (c.everyStep || i == 0) rb->AddTorque({0, 1, 0}, c.mode);
            Steps(1);
        }
        // Only a lower bound, because the speed in the Force and Impulse modes depends on the
        // inertia. Acceleration gives exactly 0.2 rad/s here and VelocityChange gives 1, both
        // above it.
        EXPECT_GT(rb->angularVelocity().y, 0.1f);
        EXPECT_NEAR(rb->angularVelocity().x, 0, 1e-4);
    }
    // Acceleration ignores the inertia: 1 rad/s² for 0.2 s.
    Rigidbody* rb = MakeBall("Heavy", {0, 0, -10}, 50);
    rb->useGravity = false;
    for (int i = 0; i < 10; ++i) {
        rb->AddTorque({0, 1, 0}, ForceMode::Acceleration);
        Steps(1);
    }
    EXPECT_NEAR(rb->angularVelocity().y, 0.2f, 1e-3);
}

TEST_F(PhysicsBodyTest, AVelocitySetBeforeTheFirstStepIsKeptAndMovesTheBody) {
    Rigidbody* rb = MakeBall("Shot", {0, 0, 0});
    rb->useGravity = false;
    rb->SetVelocity({0, 0, 10});
    EXPECT_EQ(rb->velocity(), Vector3(0, 0, 10));
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().z, 10, 1e-3);
    // Setting zero must stop the body at once: any speed left over would carry it past 10 in the
    // next five steps.
    rb->SetVelocity({0, 0, 0});
    Steps(5);
    EXPECT_NEAR(rb->transform()->position().z, 10, 1e-3);
}

TEST_F(PhysicsBodyTest, DragSlowsByItsLawAndZeroDragKeepsTheSpeed) {
    Rigidbody* dragged = MakeBall("Dragged", {0, 0, 0});
    Rigidbody* free = MakeBall("Free", {10, 0, 0});
    for (Rigidbody* rb : {dragged, free}) {
        rb->useGravity = false;
        rb->SetVelocity({0, 0, 10});
    }
    dragged->drag = 2;
    Steps(50);
    // Each step divides the speed by 1 + drag · dt = 1.04, which leaves about 1.41 after 50 steps.
    // The continuous law, 10 · e^-2, would give about 1.35 and fail the tolerance.
    EXPECT_NEAR(dragged->velocity().z, 10 / std::pow(1 + 2 * kDt, 50.0f), 1e-3);
    EXPECT_NEAR(free->velocity().z, 10, 1e-4);
}

TEST_F(PhysicsBodyTest, KinematicBodiesIgnoreForcesUntilTheyAreHandedToPhysics) {
    // A barrel chunk or a dead body: kinematic until the blast, then it falls.
    Rigidbody* rb = MakeBall("Part", {0, 10, 0});
    rb->isKinematic = true;
    // This impulse must be dropped, not stored: if it were applied after the switch below, the
    // body would shoot upwards and fail the height check.
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 10, 0));
    EXPECT_EQ(rb->velocity(), Vector3(0));

    rb->isKinematic = false;
    rb->drag = 0;
    rb->AddRelativeForce({0, 0, -200});
    Steps(10);
    // Ten steps of gravity alone drop the body about 0.22 units, so the bound of 0.1 leaves some
    // room.
    EXPECT_LT(rb->transform()->position().y, 10 - 0.1f);
    EXPECT_LT(rb->velocity().z, -1);

    rb->isKinematic = true;  // frozen again (a helicopter that crashed)
    Steps(1);
    const Vector3 at = rb->transform()->position();
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), at);
}

TEST_F(PhysicsBodyTest, AVelocitySetRightAfterLeavingKinematicIsKept) {
    Rigidbody* rb = MakeBall("Shell", {0, 0, 0});
    rb->isKinematic = true;
    rb->useGravity = false;
    // The step lets the simulation run with the body kinematic, so the switch below is a real
    // change of state and not just initial setup.
    Steps(1);
    rb->isKinematic = false;
    // No step runs between the switch and this call, so the switch must not reset the velocity
    // when it takes effect.
    rb->SetVelocity({0, 0, 5});
    EXPECT_EQ(rb->velocity(), Vector3(0, 0, 5));
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().z, 5, 1e-3);
    // And the other way: a body made kinematic reports no velocity at once.
    rb->isKinematic = true;
    EXPECT_EQ(rb->velocity(), Vector3(0));
}

TEST_F(PhysicsBodyTest, AKinematicBodyPushesADynamicOne) {
    GameObject* pusher = MakeBox("Pusher", {-2, 0, 0})->gameObject();
    auto* kin = pusher->AddComponent<Rigidbody>();
    kin->isKinematic = true;
    Rigidbody* ball = MakeBall("Ball", {0, 0, 0});
    ball->useGravity = false;
    for (int i = 0; i < 50; ++i) {
        // Moves 0.05 units a step, 2.5 in all, taking the pusher's centre from -2 to 0.5. The ball
        // started at 0, in its path, and has to be driven ahead of it.
        kin->MovePosition(kin->position() + Vector3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_GT(ball->transform()->position().x, 0.9f);
}

TEST_F(PhysicsBodyTest, FreezesHoldTheirAxesAgainstGravityForcesAndContacts) {
    Make<PlaneCollider>("Ground", {0, 0, 0});
    Rigidbody* hover = MakeBall("Hover", {0, 5, 0});
    // Gravity stays on and the push has a y part as well, so the frozen axis is tested against
    // both; only the x part may move the body.
    hover->constraints = RigidbodyConstraints::FreezePositionY;
    hover->AddForce({3, 3, 0}, ForceMode::VelocityChange);

    Rigidbody* rail = MakeBall("Rail", {10, 5, 0});
    rail->useGravity = false;
    // Only y is left free, so of the push (4, 4, 4) just the vertical part may show: 4 · 0.5 s =
    // 2, from 5 up to 7.
    rail->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ;
    rail->AddForce({4, 4, 4}, ForceMode::VelocityChange);

    Rigidbody* upright = MakeBall("Upright", {20, 0.5f, 0});
    upright->constraints = RigidbodyConstraints::FreezeRotation;
    upright->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    upright->AddForce({2, 0, 0}, ForceMode::VelocityChange);  // rolling along the ground would turn it

    Steps(25);
    // Frozen axes are compared exactly, since even a rounding drift would mean that the solver had
    // moved them.
    EXPECT_EQ(hover->transform()->position().y, 5);
    EXPECT_NEAR(hover->transform()->position().x, 1.5f, 1e-3);
    EXPECT_EQ(rail->transform()->position().x, 10);
    EXPECT_EQ(rail->transform()->position().z, 0);
    EXPECT_NEAR(rail->transform()->position().y, 7, 1e-3);
    EXPECT_NEAR(math::Angle(upright->transform()->rotation(), math::kIdentity), 0, 1e-3);
    // Without friction it would slide 1 unit in half a second; the low bound allows for what
    // contact with the ground takes away.
    EXPECT_GT(upright->transform()->position().x, 20.2f);
    EXPECT_EQ(upright->angularVelocity(), Vector3(0));
}

TEST_F(PhysicsBodyTest, AFastBodySlidesAlongTheGroundWithoutCatching) {
    Make<PlaneCollider>("Ground", {0, 0, 0})->size = {200, 200};
    BoxCollider* part = MakeBox("Part", {0, 0.5f, 0});
    auto* rb = part->gameObject()->AddComponent<Rigidbody>();
    rb->constraints = RigidbodyConstraints::FreezeRotation;
    Steps(5);  // settled on the ground
    rb->SetVelocity({40, 0, 0});  // 0.8 units a step: further than its half size
    Steps(5);
    // Five steps at 0.8 would cover 4 units, so the bound leaves room for friction but not for a
    // body that stops dead. The height check below catches one that is thrown up or sinks in.
    EXPECT_GT(part->transform()->position().x, 2.5f);
    EXPECT_NEAR(part->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsBodyTest, MovingADynamicBodyByItsTransformPlacesIt) {
    Rigidbody* rb = MakeBall("Ball", {0, 0, 0});
    rb->useGravity = false;
    rb->SetVelocity({1, 0, 0});
    Steps(5);
    rb->MovePosition({0, 50, 0});
    rb->MoveRotation(math::Euler(0, 45, 0));
    EXPECT_EQ(rb->position(), Vector3(0, 50, 0));
    // No step has run since the move, so queries must already see the ball in its new place.
    EXPECT_TRUE(Physics::Raycast({0, 50, -5}, {0, 0, 1}));
    Steps(1);
    // The move put x back to 0, so one step at 1 unit/s gives 0.02.
    EXPECT_NEAR(rb->position().x, 0.02f, 1e-4);  // it keeps its velocity
    EXPECT_NEAR(rb->position().y, 50, 1e-4);
    EXPECT_NEAR(math::Angle(rb->rotation(), math::Euler(0, 45, 0)), 0, 1e-2);
}

TEST_F(PhysicsBodyTest, CollidersFollowTheBodyThatCarriesThem) {
    GameObject* heli = CreateGameObject("Heli");
    heli->transform()->SetPosition({0, 10, 0});
    auto* rb = heli->AddComponent<Rigidbody>();
    MakeBox("Cabin", {0, 10, 0}, {2, 1, 1}, heli->transform());
    MakeBox("Tail", {3, 10, 0}, {2, 0.5f, 0.5f}, heli->transform());
    Steps(25);  // falls about 1.3 units
    // After 25 steps the fall is 9.81 · 0.0004 · 325, about 1.28, which puts the body near 8.72.
    const float y = heli->transform()->position().y;
    EXPECT_LT(y, 9);
    EXPECT_NEAR(Find("Heli/Tail")->transform()->position().y, y, 1e-4);  // carried as a child
    RaycastHit hit;
    // The tail spans x from 2 to 4 and the cabin from -1 to 1, so a ray at x 3 can meet only the
    // tail. Its top lies 0.25 above its centre, half its height.
    ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Tail");
    EXPECT_EQ(hit.rigidbody.get(), rb);
    EXPECT_NEAR(hit.point.y, y + 0.25f, 0.02f);
    // A collider reparented under the body joins it and rides along.
    BoxCollider* rotor = MakeBox("Rotor", {0, 20, 0}, {3, 0.1f, 0.3f});
    // The body is already falling at about 4.9 units/s, so the next ten steps lower it by about
    // 1.2 units. A rotor left behind would still be hit near 20.
    rotor->transform()->SetParent(heli->transform());
    Steps(10);
    ASSERT_TRUE(Physics::Raycast({0, 30, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Rotor");
    EXPECT_LT(hit.point.y, 20 - 0.5f);
}

TEST_F(PhysicsBodyTest, ABodyWithoutCollidersStillFallsAndTakesForces) {
    GameObject* go = CreateGameObject("Ghost");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->angularDrag = 0;
    // VelocityChange sets the spin directly, so the expected 1 rad/s holds although there is no
    // collider to take an inertia from.
    rb->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_LT(go->transform()->position().y, 0);
    EXPECT_NEAR(rb->angularVelocity().y, 1, 1e-3);
}

}  // namespace
}  // namespace sniper::test
