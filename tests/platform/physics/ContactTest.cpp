// Trigger enter, stay and exit and collision enter: who receives them, when in the
// frame, and which pairs report at all.

#include "platform/physics/PhysicsFixture.h"

namespace sniper::test {
namespace {

class PhysicsContactTest : public PhysicsFixture {
protected:
    // A static trigger volume at the origin, with a probe.
    BoxCollider* MakeZone(const Vector3& size = {2, 2, 2}) {
        BoxCollider* zone = MakeBox("Zone", {0, 0, 0}, size);
        zone->isTrigger = true;
        zone->gameObject()->AddComponent<ContactProbe>();
        return zone;
    }
    // A kinematic body with a box, moved by its transform, with a probe.
    GameObject* MakeMover(const std::string& name, const Vector3& at) {
        BoxCollider* box = MakeBox(name, at, {0.5f, 0.5f, 0.5f});
        box->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
        box->gameObject()->AddComponent<ContactProbe>();
        return box->gameObject();
    }
};

TEST_F(PhysicsContactTest, AKinematicBodyMovedThroughATriggerEntersStaysAndExits) {
    MakeZone();
    GameObject* mover = MakeMover("Bullet", {-5, 0, 0});
    Steps(2);
    EXPECT_TRUE(ContactProbe::log.empty());

    mover->transform()->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(ContactProbe::log, (std::vector<std::string>{"Zone:enter:Bullet", "Bullet:enter:Zone"}));
    ContactProbe::log.clear();
    Steps(3);
    EXPECT_EQ(Logged("Zone:stay:Bullet"), 3u);
    EXPECT_EQ(Logged("Bullet:stay:Zone"), 3u);
    EXPECT_EQ(ContactProbe::log.size(), 6u);

    ContactProbe::log.clear();
    mover->transform()->SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(ContactProbe::log, (std::vector<std::string>{"Zone:exit:Bullet", "Bullet:exit:Zone"}));
}

TEST_F(PhysicsContactTest, ABodyMovedEachFixedUpdateByPositionEntersInThatStep) {
    // The bullet camera's bullet: moved by position every physics step into the target.
    MakeZone({1, 1, 1});
    GameObject* bullet = MakeMover("Bullet", {0, 0, -3});
    auto* rb = bullet->GetComponent<Rigidbody>();
    int steps = 0;
    while (Logged("Zone:enter") == 0 && steps < 20) {
        rb->MovePosition(rb->position() + Vector3(0, 0, 0.5f));
        Steps(1);
        ++steps;
    }
    // Its front face (z + 0.25) reaches the zone's back face (z - 0.5) after 5 moves.
    EXPECT_EQ(steps, 5);
}

TEST_F(PhysicsContactTest, AFastBodySetsOffTheTriggersItPassesBetweenSteps) {
    // A pooled bullet: a small kinematic trigger sent 3 units a step by MovePosition past
    // a thin target, and a dynamic shell at 150 units/s through a thin zone.
    BoxCollider* target = MakeBox("Target", {0, 0, 10}, {1, 2, 0.2f});
    target->gameObject()->AddComponent<ContactProbe>();
    GameObject* bullet = MakeMover("Bullet", {0, 0, 0});
    bullet->GetComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.3f};
    bullet->GetComponent<BoxCollider>()->isTrigger = true;
    auto* rb = bullet->GetComponent<Rigidbody>();

    BoxCollider* zone = MakeBox("Zone", {20, 0, 10}, {2, 2, 0.1f});
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<ContactProbe>();
    auto* shell = Make<SphereCollider>("Shell", {20, 0, 0});
    shell->radius = 0.1f;
    auto* shellBody = shell->gameObject()->AddComponent<Rigidbody>();
    shellBody->useGravity = false;
    shellBody->SetVelocity({0, 0, 150});

    std::vector<std::string> firstSeen;
    for (int i = 0; i < 8; ++i) {
        rb->MovePosition(rb->position() + Vector3(0, 0, 3));  // 3, 6, 9, 12 ...: never inside
        ContactProbe::log.clear();
        Steps(1);
        for (const auto& e : ContactProbe::log) firstSeen.push_back(std::to_string(i) + " " + e);
    }
    // Both pass z 10 in the fourth step (from 9 to 12), and are out of it in the fifth.
    EXPECT_EQ(Sorted(firstSeen), (std::vector<std::string>{"3 Bullet:enter:Target", "3 Target:enter:Bullet",
                                                           "3 Zone:enter:Shell", "4 Bullet:exit:Target",
                                                           "4 Target:exit:Bullet", "4 Zone:exit:Shell"}));
}

TEST_F(PhysicsContactTest, ABodyPlacedByItsTransformSetsOffNothingOnTheWay) {
    BoxCollider* target = MakeBox("Target", {0, 0, 10}, {1, 2, 0.2f});
    target->gameObject()->AddComponent<ContactProbe>();
    GameObject* bullet = MakeMover("Bullet", {0, 0, 0});
    bullet->GetComponent<BoxCollider>()->isTrigger = true;
    Steps(1);
    bullet->transform()->SetPosition({0, 0, 20});  // a pooled bullet put back at a muzzle
    Steps(2);
    EXPECT_TRUE(ContactProbe::log.empty());
}

TEST_F(PhysicsContactTest, CallbacksRunInThePhysicsStepBeforeUpdate) {
    MakeZone()->GetComponent<ContactProbe>()->logUpdates = true;
    GameObject* mover = MakeMover("Bullet", {0, 0, 0});
    Steps(1);  // started
    ContactProbe::log.clear();
    mover->transform()->SetPosition({0, 0, 0.1f});
    engine.Frame(0.02f);
    ASSERT_GE(ContactProbe::log.size(), 2u);
    EXPECT_EQ(ContactProbe::log.back(), "Zone:update");
    // A frame too short for a fixed step delivers nothing.
    ContactProbe::log.clear();
    engine.Frame(0.001f);
    EXPECT_EQ(ContactProbe::log, std::vector<std::string>{"Zone:update"});
    // Time scale 0: no steps, no callbacks.
    engine.SetTimeScale(0);
    ContactProbe::log.clear();
    engine.Frame(0.1f);
    EXPECT_EQ(ContactProbe::log, std::vector<std::string>{"Zone:update"});
}

TEST_F(PhysicsContactTest, TheBodysObjectHearsForItsChildCollidersAndTheOtherSideToo) {
    MakeZone();
    GameObject* actor = CreateGameObject("Actor");
    actor->transform()->SetPosition({-5, 0, 0});
    actor->AddComponent<Rigidbody>()->isKinematic = true;
    actor->AddComponent<ContactProbe>();
    BoxCollider* hips = MakeBox("Hips", {-5, 0, 0}, {0.5f, 0.5f, 0.5f}, actor->transform());
    hips->gameObject()->AddComponent<ContactProbe>();
    Steps(1);
    actor->transform()->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(Sorted(ContactProbe::log),
              (std::vector<std::string>{"Actor:enter:Zone", "Hips:enter:Zone", "Zone:enter:Hips"}));
}

TEST_F(PhysicsContactTest, ATriggerPairNeedsABodyOnOneSide) {
    // Two static volumes overlapping never report; give one a body and they do.
    MakeZone();
    BoxCollider* post = MakeBox("Post", {0.5f, 0, 0});
    post->gameObject()->AddComponent<ContactProbe>();
    Steps(3);
    EXPECT_TRUE(ContactProbe::log.empty());
    auto* rb = post->gameObject()->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    Steps(1);
    EXPECT_EQ(Sorted(ContactProbe::log), (std::vector<std::string>{"Post:enter:Zone", "Zone:enter:Post"}));
    // The body's component switched off: static again, the pair ends.
    ContactProbe::log.clear();
    rb->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Sorted(ContactProbe::log), (std::vector<std::string>{"Post:exit:Zone", "Zone:exit:Post"}));
}

TEST_F(PhysicsContactTest, ATriggerRidingOnABodyFollowsIt) {
    // A projectile whose trigger is on a child of its body, flying by velocity.
    GameObject* shot = CreateGameObject("Shot");
    shot->transform()->SetPosition({0, 0, -5});
    auto* rb = shot->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({0, 0, 25});
    BoxCollider* tip = MakeBox("Tip", {0, 0, -5}, {0.2f, 0.2f, 0.2f}, shot->transform());
    tip->isTrigger = true;
    tip->gameObject()->AddComponent<ContactProbe>();
    MakeBox("Target", {0, 0, 5});
    Steps(10);  // 0.2 s at 25 units/s: from z -5 to 0
    EXPECT_EQ(Logged("Tip:enter"), 0u);
    Steps(10);  // to z 5
    EXPECT_EQ(Logged("Tip:enter:Target"), 1u);
    EXPECT_NEAR(shot->transform()->position().z, 5, 0.05f);
    EXPECT_NEAR(tip->transform()->position().z, 5, 0.05f);
}

TEST_F(PhysicsContactTest, AFallingBoxCollidesWithTheGroundOnceAndComesToRest) {
    auto* ground = Make<PlaneCollider>("Ground", {0, 0, 0});
    ground->gameObject()->AddComponent<ContactProbe>();
    BoxCollider* crate = MakeBox("Crate", {0, 3, 0});
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    auto* probe = crate->gameObject()->AddComponent<ContactProbe>();
    Steps(150);  // 3 s
    EXPECT_EQ(ContactProbe::log, (std::vector<std::string>{"Ground:collision:Crate", "Crate:collision:Ground"}));
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0, 0.05f);
    ASSERT_EQ(probe->collisions.size(), 1u);
    const Collision& c = probe->collisions[0];
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3);     // from the ground towards the crate
    EXPECT_NEAR(c.contacts[0].point.y, 0, 0.05f);     // on the ground's surface
    EXPECT_GT(c.relativeVelocity.y, 5);               // the ground "rises" at the falling crate
    auto& groundHit = ground->GetComponent<ContactProbe>()->collisions;
    ASSERT_EQ(groundHit.size(), 1u);
    EXPECT_NEAR(groundHit[0].contacts[0].normal.y, -1, 1e-3);
}

TEST_F(PhysicsContactTest, AFallingBodyPassesThroughATriggerWithoutBeingPushed) {
    MakeZone({4, 1, 4});
    auto* ball = Make<SphereCollider>("Ball", {0, 3, 0});
    ball->radius = 0.25f;
    auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
    ball->gameObject()->AddComponent<ContactProbe>();
    Steps(50);  // falls about 5 units: in and out of the zone
    EXPECT_LT(ball->transform()->position().y, -1.5f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-2);
    EXPECT_EQ(Logged("Ball:enter:Zone"), 1u);
    EXPECT_EQ(Logged("Ball:exit:Zone"), 1u);
    EXPECT_EQ(Logged("Zone:enter:Ball"), 1u);
    EXPECT_EQ(Logged("Zone:exit:Ball"), 1u);
    EXPECT_GT(Logged("Zone:stay:Ball"), 0u);
}

TEST_F(PhysicsContactTest, AFastBodyStopsAtAThinWallInsteadOfPassingIt) {
    BoxCollider* wall = MakeBox("Wall", {0, 0, 10}, {4, 4, 0.2f});
    wall->gameObject()->AddComponent<ContactProbe>();
    auto* chunk = Make<SphereCollider>("Chunk", {0, 0, 0});
    chunk->radius = 0.1f;
    auto* rb = chunk->gameObject()->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({0, 0, 300});  // 6 units a step
    Steps(10);
    EXPECT_LT(chunk->transform()->position().z, 10);
    EXPECT_EQ(Logged("Wall:collision:Chunk"), 1u);
}

TEST_F(PhysicsContactTest, StaticAndKinematicSolidsDoNotCollide) {
    BoxCollider* wall = MakeBox("Wall", {0, 0, 0});
    wall->gameObject()->AddComponent<ContactProbe>();
    GameObject* mover = MakeMover("Door", {0.2f, 0, 0});
    Steps(3);
    mover->transform()->SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_TRUE(ContactProbe::log.empty());
}

TEST_F(PhysicsContactTest, ATriggerStaysQuietWhenNothingIsNear) {
    MakeZone();
    MakeMover("Far", {10, 0, 0});
    Steps(5);
    EXPECT_TRUE(ContactProbe::log.empty());
}

}  // namespace
}  // namespace sniper::test
