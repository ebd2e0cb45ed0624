// Agents and meshes coming and going: disabled agents and agents on inactive objects do
// nothing; destroying an agent or the floor under it mid-walk is safe; scene loads and
// instantiated templates give agents a mesh without displacing them; obstacles switched on
// mid-walk are walked around.

#include "NavFixture.h"

#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationService.h"

namespace sniper::test {
namespace {

using LifecycleTest = NavFixture;

TEST_F(LifecycleTest, ADisabledAgentOrOneOnAnInactiveObjectDoesNothing) {
    NavMeshAgent* agent = Yard();
    const Vector3 start = agent->transform()->position();

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, -5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnNavMesh());
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), start);

    agent->SetEnabled(true);
    agent->gameObject()->SetActive(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, -5}));
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), start);

    agent->gameObject()->SetActive(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({5, 0, -5})) << "enabled again, it takes a destination at once";
    EXPECT_TRUE(WalkToEnd(agent, 6.0f));
}

TEST_F(LifecycleTest, DisablingAWalkingAgentStopsItWhereItIsAndDropsItsPath) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    Frames(30);
    agent->SetEnabled(false);
    const Vector3 held = agent->transform()->position();
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    EXPECT_FALSE(agent->hasPath());
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), held);

    // Back on: it plans the walk to the same destination again and goes on from where it
    // stood; never taken for arrived on the way.
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), FlatDistance(held, {5, 0, -5}), 0.05f);
    EXPECT_TRUE(WalkToEnd(agent, 6.0f));

    // Switched off on its way and back on while the mesh is being rebuilt: the path is
    // pending until the agent stands on the new mesh, then planned to the same point.
    ASSERT_TRUE(agent->SetDestination({-5, 0, -5}));
    Frames(10);
    agent->SetEnabled(false);
    NavigationService::Current()->MarkDirty();
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->pathPending());
    Frames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(WalkToEnd(agent, 12.0f));
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {-5, 0, -5}), 0.0f, 0.05f);

    // A new order or a reset while it is off replaces the walk it was on.
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    Frames(10);
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    agent->ResetPath();
    EXPECT_FALSE(agent->pathPending());
    Frames(10);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(LifecycleTest, DestroyingAnAgentMidWalkIsSafe) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    Frames(10);
    Ref<NavMeshAgent> ref(agent);
    Destroy(agent);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Find("Walker")) << "only the agent went";
    const Vector3 held = Find("Walker")->transform()->position();
    Frames(10);
    EXPECT_EQ(Find("Walker")->transform()->position(), held);

    // A second walker whose whole object goes, and one destroyed at once inside a frame.
    GameObject* a = CreateGameObject("A");
    a->transform()->SetPosition({0, 0, -5});
    a->AddComponent<NavMeshAgent>()->SetDestination({5, 0, 5});
    GameObject* b = CreateGameObject("B");
    b->transform()->SetPosition({1, 0, -5});
    b->AddComponent<NavMeshAgent>()->SetDestination({5, 0, 5});
    Frames(5);
    Destroy(a);
    engine.world().DestroyImmediate(b);
    Frames(10);
    EXPECT_FALSE(Find("A"));
    EXPECT_FALSE(Find("B"));
}

TEST_F(LifecycleTest, DestroyingTheFloorMidWalkLeavesTheAgentStandingWithoutAPath) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    Find("Island")->SetActive(false);
    Frames(20);
    Destroy(Find("Floor"));
    Frames(1);
    const Vector3 held = agent->transform()->position();
    Frames(10);
    EXPECT_FALSE(nav->hasMesh());
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_FALSE(agent->SetDestination({-5, 0, 5}));
    EXPECT_FALSE(agent->Warp({0, 0, 0}));
}

TEST_F(LifecycleTest, AnObstacleSwitchedOnMidWalkIsWalkedAround) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->Warp({-8, 0, 5}));
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    EXPECT_LT(agent->remainingDistance(), 16.1f) << "a straight walk";
    Frames(30);

    GameObject* crate = CreateGameObject("Crate");
    crate->transform()->SetPosition({2, 1, 5});
    crate->AddComponent<NavMeshObstacle>()->size = {2, 2, 6};
    auto inCrate = [](const Vector3& p) { return DistanceToRect(p, {1, 2}, {3, 8}) < 0.3f; };
    bool arrived = RunUntil(
        [&] {
            EXPECT_FALSE(inCrate(agent->transform()->position()));
            return agent->remainingDistance() < 0.05f && glm::length(agent->velocity()) < 0.01f;
        },
        15.0f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {8, 0, 5}), 0.0f, 0.05f);
}

TEST_F(LifecycleTest, WalkersKeepTheirPaceWhenATemplateArrivesElsewhere) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->Warp({-8, 0, 5}));
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    Frames(60);
    ASSERT_GT(glm::length(agent->velocity()), 3.4f);
    Instantiate("Annex", {-30, 0, 0});
    Frames(1);
    EXPECT_GT(glm::length(agent->velocity()), 3.4f) << "no stop and start on the rebuild";
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(WalkToEnd(agent, 6.0f));
}

// An agent enabled while the mesh is out of date (the old scene's, or one the template's
// floor is not in yet) waits for the new mesh rather than stepping onto the old one.
TEST_F(LifecycleTest, ASceneLoadPlacesItsAgentsOnItsOwnMeshWhereTheyStand) {
    Yard();
    LoadScene("Open");
    NavMeshAgent* agent = Agent("Walker");
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {0, 0, 0}), 0.0f, 0.01f)
        << "not pushed out of where the old scene's wall was";
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 0.05f);
}

// The template arrives in a frame in which the mesh was already built for a query; its
// agent's first destination is planned on its own floor at once.
TEST_F(LifecycleTest, AnInstantiatedTemplatesAgentWalksItsFloor) {
    NavMeshAgent* walker = Yard();
    ASSERT_TRUE(walker->SetDestination({5, 0, -5}));
    Find("Wall")->GetComponent<NavMeshObstacle>()->SetEnabled(false);
    ASSERT_TRUE(walker->SetDestination({5, 0, -5}));
    GameObject* annex = Instantiate("Annex", {-30, 0, 0});
    ASSERT_TRUE(annex);
    NavMeshAgent* visitor = Agent("Annex(Clone)/Visitor");
    ASSERT_TRUE(visitor);
    EXPECT_NEAR(FlatDistance(visitor->transform()->position(), {-30, 0, 2}), 0.0f, 0.01f);
    EXPECT_TRUE(visitor->SetDestination({-33, 0, -3})) << "the query brings the mesh up to date";
    EXPECT_EQ(visitor->pathStatus(), NavPathStatus::Complete);
    EXPECT_FALSE(visitor->pathPending());
    EXPECT_NEAR(visitor->remainingDistance(), std::sqrt(3.0f * 3.0f + 5.0f * 5.0f), 0.05f);
    EXPECT_TRUE(WalkToEnd(visitor, 6.0f));
    EXPECT_NEAR(FlatDistance(visitor->transform()->position(), {-33, 0, -3}), 0.0f, 0.05f);
}

TEST_F(LifecycleTest, ShuttingTheEngineDownWithAgentsWalkingIsSafe) {
    auto other = std::make_unique<Engine>(NavContent());
    InstallNavigation(*other);
    other->scenes().LoadScene("Yard");
    other->Frame(kDt);
    GameObject* walker = GameObject::Find("Walker", true);
    ASSERT_TRUE(walker);
    ASSERT_TRUE(walker->GetComponent<NavMeshAgent>()->SetDestination({-5, 0, 5}));
    other->Frame(kDt);
    other.reset();
    SUCCEED();
}

}  // namespace
}  // namespace sniper::test
