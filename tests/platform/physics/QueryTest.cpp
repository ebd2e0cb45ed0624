// Ray casts and sphere overlap: what they hit, what they leave out, and where they see
// objects that move.

#include <cmath>

#include "platform/physics/PhysicsFixture.h"

namespace sniper::test {
namespace {

class PhysicsQueryTest : public PhysicsFixture {};

TEST_F(PhysicsQueryTest, ARayMeetsEachShapeKindOnItsSurface) {
    // Each shape is 10 units down the z axis from the ray's origin, at its own height.
    MakeBox("Box", {0, 0, 10}, {2, 2, 2});
    Make<SphereCollider>("Sphere", {0, 5, 10})->radius = 1.5f;
    auto* capsule = Make<CapsuleCollider>("Capsule", {0, 10, 10});
    capsule->radius = 0.5f;
    capsule->height = 3;
    capsule->direction = 2;  // lying along z: its end cap faces the ray
    auto* plane = Make<PlaneCollider>("Plane", {0, 15, 10});
    plane->transform()->SetEulerAngles({-90, 0, 0});  // standing up, its face towards the origin
    struct Case {
        float y;
        const char* name;
        float distance;
    };
    const Case cases[] = {{0, "Box", 9}, {5, "Sphere", 8.5f}, {10, "Capsule", 8.5f}, {15, "Plane", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, c.y, 0}, {0, 0, 2}, hit));  // direction need not be unit
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.name);
        EXPECT_EQ(hit.transform.get(), hit.collider->transform());
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        EXPECT_NEAR(hit.point.z, c.distance, 0.02f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3);
        EXPECT_FALSE(hit.rigidbody);
    }
}

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestAndHonoursItsLength) {
    MakeBox("Far", {0, 0, 20});
    MakeBox("Near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));  // no direction, no ray
}

TEST_F(PhysicsQueryTest, RaycastAllReturnsEveryColliderOnTheRayOnce) {
    // A line of bodies as a shot pierces them, in creation order not distance order.
    for (int z : {30, 10, 50, 20, 40}) MakeBox("Z" + std::to_string(z), {0, 0, float(z)}, {1, 1, 0.2f});
    MakeBox("Aside", {5, 0, 25});
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 5000);
    EXPECT_EQ(Sorted(Names(hits)), (std::vector<std::string>{"Z10", "Z20", "Z30", "Z40", "Z50"}));
    for (const auto& h : hits) {
        SCOPED_TRACE(h.collider->gameObject()->name());
        EXPECT_NEAR(h.distance, h.collider->transform()->position().z - 0.1f, 0.02f);
        EXPECT_NEAR(h.point.z, h.distance, 1e-4);
    }
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 25).size(), 2u);
    // The query's own order, the same every time it is asked.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 5000)), Names(hits));
}

TEST_F(PhysicsQueryTest, RaycastAllKeepsItsOrderWhilePeopleWalkAcrossTheLine) {
    // The rifle counts a second body only when its hit comes after the first one's and lies
    // beyond it, so the order of the hits decides a double kill. That order is the world's
    // own: it follows how every collider was added and moved, not the distance. People
    // (a capsule and a head, without a body) walk into the line of fire between posts, at
    // different paces, re-boxed step after step; then the line's hits come in the order
    // the game's shots have always seen them in.
    for (int i = 0; i < 6; ++i) MakeBox("Post" + std::to_string(i), {0, 0, 3.0f + 4 * i}, {1, 3, 0.2f});
    std::vector<Transform*> people;
    for (int i = 0; i < 6; ++i) {
        const Vector3 start{-2.0f - 0.7f * i, 0, 5.0f + 4 * i};
        auto* capsule = Make<CapsuleCollider>("Body" + std::to_string(i), start);
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        Make<SphereCollider>("Head" + std::to_string(i), start + Vector3(0, 0.75f, 0), capsule->transform())->radius =
            0.125f;
        people.push_back(capsule->transform());
    }
    for (int step = 0; step < 60; ++step) {
        for (std::size_t i = 0; i < people.size(); ++i) {
            const Vector3 at = people[i]->position();
            const float sway = (step + static_cast<int>(i)) % 4 < 2 ? 0.03f : -0.03f;
            people[i]->SetPosition({at.x + (2.0f + 0.7f * i) / 60, 0, at.z + sway});
        }
        Physics::RaycastAll({0, 10, 0}, {0, -1, 0});  // the world re-boxes them for each query too
        Steps(1);
    }
    const auto hits = Physics::RaycastAll({0, 0.75f, -1}, {0, 0, 1}, 100);
    EXPECT_EQ(Sorted(Names(hits)), (std::vector<std::string>{"Body0", "Body1", "Body2", "Body3", "Body4", "Body5",
                                                             "Head0", "Head1", "Head2", "Head3", "Head4", "Head5",
                                                             "Post0", "Post1", "Post2", "Post3", "Post4", "Post5"}));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Head4", "Body4", "Head5", "Body5", "Head3", "Body3", "Head0",
                                                     "Body0", "Head1", "Body1", "Head2", "Body2", "Post2", "Post1",
                                                     "Post0", "Post3", "Post5", "Post4"}));
}

TEST_F(PhysicsQueryTest, EachColliderOfABodyIsItsOwnHitWithTheBody) {
    // An actor: a body on the root, a hips box and a head sphere as children.
    GameObject* actor = CreateGameObject("Actor");
    actor->transform()->SetPosition({0, 0, 10});
    auto* rb = actor->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    MakeBox("mixamorig:Hips", {0, 1, 10}, {0.5f, 0.5f, 0.5f}, actor->transform());
    Make<SphereCollider>("mixamorig:Head", {0, 1.7f, 10}, actor->transform())->radius = 0.2f;
    auto hits = Physics::RaycastAll({0, 1.7f, 0}, {0, 0, 1});
    ASSERT_EQ(Names(hits), std::vector<std::string>{"mixamorig:Head"});
    EXPECT_EQ(hits[0].rigidbody.get(), rb);
    EXPECT_NEAR(hits[0].distance, 9.8f, 0.02f);
    // Straight down through both.
    hits = Physics::RaycastAll({0, 5, 10}, {0, -1, 0});
    EXPECT_EQ(Sorted(Names(hits)), (std::vector<std::string>{"mixamorig:Head", "mixamorig:Hips"}));
}

TEST_F(PhysicsQueryTest, LayerMasksAndTriggersChooseWhatARaySees) {
    BoxCollider* ground = MakeBox("Ground", {0, 0, 5});
    ground->gameObject()->SetLayer(8);
    BoxCollider* ignored = MakeBox("Ignored", {0, 0, 10});
    ignored->gameObject()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    BoxCollider* zone = MakeBox("Zone", {0, 0, 15});
    zone->isTrigger = true;
    MakeBox("Wall", {0, 0, 20});

    EXPECT_EQ(Sorted(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}))),
              (std::vector<std::string>{"Ground", "Wall", "Zone"}));
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, 1 << 8)), std::vector<std::string>{"Ground"});
    EXPECT_EQ(Sorted(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll))),
              (std::vector<std::string>{"Ground", "Ignored", "Wall", "Zone"}));
    EXPECT_EQ(Sorted(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll, false))),
              (std::vector<std::string>{"Ground", "Ignored", "Wall"}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::kDefaultRaycastLayers & ~(1 << 8)));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Zone");
}

TEST_F(PhysicsQueryTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    BoxCollider* box = MakeBox("Box", {0, 0, 5});
    GameObject* parent = CreateGameObject("Parent");
    MakeBox("Child", {0, 0, 10}, {1, 1, 1}, parent->transform());
    MakeBox("Doomed", {0, 0, 15});
    auto names = [] { return Sorted(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}))); };
    ASSERT_EQ(names(), (std::vector<std::string>{"Box", "Child", "Doomed"}));

    box->SetEnabled(false);
    parent->SetActive(false);
    Destroy(Find("Doomed"));
    Steps(1);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 20).empty());

    box->SetEnabled(true);
    parent->SetActive(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Box", "Child"}));
}

TEST_F(PhysicsQueryTest, ARayDoesNotHitTheColliderItStartsIn) {
    // A detector with its own trigger volume looks out of it.
    BoxCollider* own = MakeBox("Detector", {0, 0, 0}, {2, 2, 2});
    own->isTrigger = true;
    Make<SphereCollider>("Shell", {0, 0, 0})->radius = 3;
    MakeBox("Player", {0, 0, 10});
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), std::vector<std::string>{"Player"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Player");
}

TEST_F(PhysicsQueryTest, QueriesSeeObjectsWhereTheirTransformsPutThemNow) {
    GameObject* cart = CreateGameObject("Cart");
    BoxCollider* box = MakeBox("Crate", {0, 0, 10}, {1, 1, 1}, cart->transform());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // Moving the parent carries the child's collider, with no step in between.
    cart->transform()->SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 0.02f);
    // Scale and size changes reshape it.
    cart->transform()->SetLocalScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 38, 0.05f);  // the crate sits at z 40 now, 4 deep
    box->size = {1, 1, 2};
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 36, 0.05f);
    // Reparented away, it stays where it is in the world and follows its new parent.
    GameObject* other = CreateGameObject("Other");
    box->transform()->SetParent(other->transform());
    cart->transform()->SetPosition({-5, 0, 0});
    EXPECT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}));
    other->transform()->SetPosition({0, 3, 0});
    EXPECT_TRUE(Physics::Raycast({5, 3, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsEveryColliderTouchingOrInsideOnce) {
    MakeBox("Inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    MakeBox("Big", {0, 0, 0}, {20, 20, 20});  // the sphere lies wholly inside it
    Make<SphereCollider>("Touching", {2.9f, 0, 0})->radius = 1;
    Make<SphereCollider>("Apart", {4.1f, 0, 0})->radius = 1;
    MakeBox("Zone", {0, 2, 0})->isTrigger = true;
    MakeBox("Water", {0, -2, 0})->gameObject()->SetLayer(4);
    // A body with two colliders in the sphere is found twice, once per collider.
    GameObject* car = CreateGameObject("Car");
    car->AddComponent<Rigidbody>()->isKinematic = true;
    MakeBox("Door", {0, 0, 1}, {0.5f, 0.5f, 0.5f}, car->transform());
    MakeBox("Hood", {0, 0, -1}, {0.5f, 0.5f, 0.5f}, car->transform());

    auto found = Physics::OverlapSphere({0, 0, 0}, 2);
    EXPECT_EQ(Sorted(Names(found)),
              (std::vector<std::string>{"Big", "Door", "Hood", "Inside", "Touching", "Water", "Zone"}));
    EXPECT_EQ(Sorted(Names(Physics::OverlapSphere({0, 0, 0}, 2, 1 << 0, false))),
              (std::vector<std::string>{"Big", "Door", "Hood", "Inside", "Touching"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({10, 20, 10}, 0.5f)), std::vector<std::string>{});
}

TEST_F(PhysicsQueryTest, AColliderMadeATriggerAtRunTimeIsSeenAsOne) {
    BoxCollider* box = MakeBox("Box", {0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll, false));
    box->isTrigger = true;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll, false));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll, true));
    // A sphere grows with the largest axis of its object's scale.
    auto* ball = Make<SphereCollider>("Ball", {0, 10, 5});
    ball->transform()->SetLocalScale({1, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 0.02f);
}

TEST_F(PhysicsQueryTest, ClonesOfAnObjectBringTheirOwnColliders) {
    GameObject* actor = Load(R"Y(
name: Guard
position: [0, 0, 10]
components: [ { Rigidbody: { isKinematic: true } } ]
children:
  - name: Body
    tag: floor
    components: [ { CapsuleCollider: { radius: 0.4, height: 1.8, center: [0, 0.9, 0] } } ]
)Y");
    ASSERT_NE(actor, nullptr);
    GameObject* clone = Instantiate(actor);
    clone->transform()->SetPosition({0, 0, 20});
    auto hits = Physics::RaycastAll({0, 1, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    for (const auto& h : hits) EXPECT_TRUE(h.collider->gameObject()->CompareTag("floor"));
    EXPECT_NE(hits[0].rigidbody.get(), hits[1].rigidbody.get());
}

TEST_F(PhysicsQueryTest, WithoutThePhysicsServiceQueriesFindNothing) {
    Engine bare;  // current now; no physics installed
    GameObject* go = CreateGameObject("Box");
    go->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, -5}, {0, 0, 1}).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5).empty());
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
}  // namespace sniper::test
