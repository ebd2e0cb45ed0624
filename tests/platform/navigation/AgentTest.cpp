// Agents walking the yard: around the wall to any point of the mesh, at their speed, up to
// their stopping distance, braking when stopped, with their path state for game code that
// polls it every frame.

#include "NavFixture.h"

#include <cmath>
#include <limits>

namespace sniper::test {
namespace {

using AgentTest = NavFixture;

// The parameter is the frame time in seconds, so the same walk is checked at fine and coarse
// steps.
class AgentFrameStep : public NavFixture, public ::testing::WithParamInterface<float> {};

TEST_P(AgentFrameStep, WalksAroundTheWallToTheOtherSideWithoutEnteringIt) {
    const float dt = GetParam();
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
    const float planned = agent->remainingDistance();
    EXPECT_GT(planned, 24.0f) << "the walk around the wall, not the 10 m through it";

    Transform* body = agent->transform();
    float previousLeft = planned;
    float fastest = 0;
    // The predicate doubles as a per-step check: staying out of the wall and a shrinking path are
    // tested each time it is evaluated, not just at the end.
    bool arrived = RunUntil(
        [&] {
            EXPECT_FALSE(InWall(body->position(), 0.3f)) << "at " << body->position().x << ", " << body->position().z;
            // Compared with the previous step rather than the planned length, so a detour midway
            // is noticed. Growth of up to 5 cm a step is tolerated.
            EXPECT_LE(agent->remainingDistance(), previousLeft + 0.05f) << "the path left only shrinks";
            previousLeft = agent->remainingDistance();
            fastest = std::max(fastest, glm::length(agent->velocity()));
            // Distance alone would end the run while the agent is still braking, so it must also
            // have come to rest.
            return agent->remainingDistance() < 0.05f && glm::length(agent->velocity()) < 0.01f;
        },
        20.0f, dt);
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(FlatDistance(body->position(), {-5, 0, 5}), 0.0f, 0.05f);
    EXPECT_NEAR(body->position().y, 0.0f, 0.15f);
    EXPECT_LE(fastest, agent->speed + 0.05f);
    EXPECT_GT(fastest, agent->speed - 0.05f) << "reaches its top speed on the long legs";
    EXPECT_TRUE(agent->hasPath()) << "the path is kept at its end";
    // Due west gives x = -1; -0.9 allows about 26 degrees to either side.
    EXPECT_LT(body->forward().x, -0.9f) << "faces along its last leg, west from the wall's end";
}

// From 60 frames a second down to 4. At 0.25 s an agent covers a quarter of its speed in metres
// per frame, which puts the most strain on the wall and braking checks.
INSTANTIATE_TEST_SUITE_P(FrameSteps, AgentFrameStep, ::testing::Values(1.0f / 60, 1.0f / 20, 0.25f));

// From the yard's south-west corner to every point of a 2 m grid that the mesh holds,
// on either side of the wall.
TEST_F(AgentTest, ReachesEveryPointOfTheMesh) {
    NavMeshAgent* agent = Yard();
    agent->speed = 6.0f;
    int walks = 0;
    // Ten values per axis, -9 to 9, make 100 candidate goals.
    for (float x = -9; x <= 9; x += 2)
        for (float z = -9; z <= 9; z += 2) {
            Vector3 goal;
            // Grid points with no mesh within 0.1 m are skipped, since no walk could end on them.
            if (!NavMesh::SamplePosition({x, 0, z}, 0.1f, goal)) continue;
            SCOPED_TRACE(testing::Message() << "to " << x << ", " << z);
            // Going back to the same corner makes the walks independent: each starts with no path
            // and no speed left from the one before.
            ASSERT_TRUE(agent->Warp({-9, 0, -9}));
            ASSERT_TRUE(agent->SetDestination(goal));
            EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
            EXPECT_TRUE(WalkToEnd(agent, 15.0f));
            EXPECT_NEAR(FlatDistance(agent->transform()->position(), goal), 0.0f, 0.05f);
            ++walks;
        }
    // Without this count the test would pass even if sampling failed everywhere and no walk took
    // place.
    EXPECT_GT(walks, 60) << "most of the grid is open floor";
}

TEST_F(AgentTest, WalkingTakesAboutTheTimeItsSpeedGives) {
    struct Case {
        float speed;
        // The extra is speed / 8, the cost of even ramps of 8 m/s² at both ends, each losing half
        // of it. That gives 6 + 0.25 = 6.25 s at 2 m/s and 2.4 + 0.625 = 3.025 s at 5 m/s.
        float seconds;  // 12 m at that speed, plus speeding up and braking
    } cases[] = {{2.0f, 12.0f / 2 + 0.25f}, {5.0f, 12.0f / 5 + 0.625f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        NavMeshAgent* agent = Yard();
        agent->speed = c.speed;
        ASSERT_TRUE(agent->Warp({-8, 0, -5}));
        ASSERT_TRUE(agent->SetDestination({4, 0, -5}));
        int frames = 0;
        // The frame limit keeps an agent that never arrives from hanging the test; the time check
        // below then fails.
        while (!(agent->remainingDistance() < 0.05f && glm::length(agent->velocity()) < 0.01f) && frames < 2000) {
            engine.Frame(kDt);
            ++frames;
        }
        EXPECT_NEAR(frames * kDt, c.seconds, 0.3f);
    }
}

TEST_F(AgentTest, StopsItsStoppingDistanceShortOfTheEnd) {
    NavMeshAgent* agent = Yard();
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    // False is the wanted result: the run lasts its full time without the agent coming closer than
    // 1.8 m, which rules out overshooting and also lets it settle.
    EXPECT_FALSE(RunUntil([&] { return FlatDistance(agent->transform()->position(), {5, 0, -5}) < 1.8f; }, 6.0f));
    // The remaining distance is measured to the destination, not to the stopping point, so it
    // rests at 2 and not at 0.
    EXPECT_NEAR(agent->remainingDistance(), 2.0f, 0.1f);
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {5, 0, -5}), 2.0f, 0.1f);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
}

TEST_F(AgentTest, StoppedBrakesAndHoldsItsPathThenGoesOn) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    Frames(60);
    // Makes sure there is real speed to brake from; otherwise the halt below would prove nothing.
    ASSERT_GT(glm::length(agent->velocity()), 3.0f);
    agent->isStopped = true;
    Frames(30);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f) << "braked to a halt within half a second";
    const Vector3 held = agent->transform()->position();
    Frames(60);
    // Exact equality on purpose: a stopped agent may not creep, not even by rounding.
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 3.0f);
    // No new destination is given, so the walk that follows depends on the path having been kept.
    agent->isStopped = false;
    EXPECT_TRUE(WalkToEnd(agent, 6.0f));
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {5, 0, -5}), 0.0f, 0.05f);
}

TEST_F(AgentTest, SpeedZeroHaltsItAndResetPathDropsThePath) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    Frames(60);
    agent->speed = 0;
    Frames(60);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    // Speed is restored before the reset, so that standing still afterwards can only come from the
    // missing path.
    agent->speed = 3.5f;
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance reads 0, just as on arrival. Callers need hasPath to tell the
    // two apart.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    const Vector3 held = agent->transform()->position();
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), held);
}

TEST_F(AgentTest, AnUnreachableDestinationIsReportedByThePathState) {
    NavMeshAgent* agent = Yard();
    const Vector3 start = agent->transform()->position();
    // Nowhere near the mesh: refused, no path, the agent stays.
    EXPECT_FALSE(agent->SetDestination({60, 0, 60}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Invalid);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), start);

    // On an island no walk reaches: a partial path to the yard's edge nearest it.
    EXPECT_TRUE(agent->SetDestination({30, 0.5f, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    EXPECT_TRUE(WalkToEnd(agent, 15.0f));
    EXPECT_GT(agent->transform()->position().x, 9.0f);
    // The destination stays the point asked for, even though the partial path ends short of it.
    EXPECT_EQ(agent->destination(), Vector3(30, 0.5f, 0));
}

TEST_F(AgentTest, ANonFiniteDestinationOrWarpIsRefused) {
    NavMeshAgent* agent = Yard();
    // A valid path is set first so that the first bad value also shows that a refused destination
    // drops the path already held.
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    const float inf = std::numeric_limits<float>::infinity();
    for (Vector3 bad : {Vector3(std::nanf(""), 0, 0), Vector3(0, inf, 0), Vector3(-inf, 0, inf)}) {
        EXPECT_FALSE(agent->SetDestination(bad));
        EXPECT_FALSE(agent->hasPath());
        EXPECT_FALSE(agent->Warp(bad));
        Vector3 out;
        EXPECT_FALSE(NavMesh::SamplePosition(bad, 1.0f, out));
    }
    // A non-finite value kept inside the agent would reach the transform only when frames run.
    Frames(5);
    EXPECT_TRUE(std::isfinite(agent->transform()->position().x));
    EXPECT_TRUE(agent->SetDestination({5, 0, -5}));
}

TEST_F(AgentTest, WarpMovesAtOnceToTheMeshAndDropsThePath) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    Frames(10);
    // The height asked for is 1, but the agent is put on the mesh, near 0.
    ASSERT_TRUE(agent->Warp({8, 1, 8}));
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {8, 0, 8}), 0.0f, 0.01f);
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);
    EXPECT_FALSE(agent->hasPath());
    // A warp clears the velocity outright instead of braking, so nothing carries over to the new
    // place.
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    const Vector3 at = agent->transform()->position();
    EXPECT_FALSE(agent->Warp({60, 0, 60})) << "no mesh there";
    EXPECT_EQ(agent->transform()->position(), at);
}

TEST_F(AgentTest, MovedByHandItWalksOnFromThereWithItsPath) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    Frames(20);
    agent->transform()->SetPosition({8, 0, 6});  // a cut scene puts it past the wall
    // The transform was written behind the agent's back; it takes notice in the next frame, so one
    // must run before the path is checked.
    Frames(1);
    EXPECT_TRUE(agent->hasPath());
    // From (8, 6) to (-5, 5) is about 13 m straight, while the first plan had to go around the
    // wall.
    EXPECT_LT(agent->remainingDistance(), 15.0f) << "planned again from where it was put";
    EXPECT_TRUE(WalkToEnd(agent, 6.0f));
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {-5, 0, 5}), 0.0f, 0.05f);
}

// Game code that patrols polls the agent every frame and sends it on to the next waypoint
// when no path is pending and under half a metre is left; the first frame has no path.
TEST_F(AgentTest, APatrolPollingThePathStateVisitsEveryWaypointInTurn) {
    NavMeshAgent* agent = Yard();
    const std::vector<Vector3> points{{5, 0, -5}, {8, 0, 5}, {-5, 0, 5}};
    std::vector<int> reached;
    int next = 0;
    for (int frame = 0; frame < 60 * 40 && reached.size() < 5; ++frame) {
        // Before the first path the distance is 0, so the very first frame enters here and sends
        // the agent off.
        if (!agent->pathPending() && agent->remainingDistance() < 0.5f) {
            // next is already one past the waypoint being walked to, and adding 2 modulo 3 steps
            // back. After the first order next is 1, so arriving records (1 + 2) % 3 = 0. The
            // hasPath test keeps the first frame from counting as an arrival.
            if (agent->hasPath()) reached.push_back((next + 2) % 3);
            ASSERT_TRUE(agent->SetDestination(points[next]));
            // If the length still read as 0 here, the next frame would take the waypoint for
            // reached and skip it.
            ASSERT_GT(agent->remainingDistance(), 0.5f) << "a new path reports its length at once";
            next = (next + 1) % 3;
        }
        engine.Frame(kDt);
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0, 1}));
}

// An actor whose origin is at its middle stands that high above the mesh all the way.
TEST_F(AgentTest, TheBaseOffsetHoldsTheObjectAboveTheMesh) {
    NavMeshAgent* agent = Yard();
    agent->baseOffset = 1.0f;
    ASSERT_TRUE(agent->Warp({-5, 1, -5}));
    EXPECT_NEAR(agent->transform()->position().y, 1.0f, 0.15f);
    EXPECT_FALSE(agent->hasPath());
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    // The transform stands 1 m above the mesh by design. Taking that gap for a move by hand would
    // make the agent plan again.
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.05f) << "not taken for moved by hand";
    bool arrived = RunUntil(
        [&] {
            EXPECT_NEAR(agent->transform()->position().y, 1.0f, 0.15f);
            return agent->remainingDistance() < 0.05f && glm::length(agent->velocity()) < 0.01f;
        },
        6.0f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(agent->nextPosition().y, 1.0f, 0.15f);
}

TEST_F(AgentTest, DoesNotMoveAtTimeScaleZero) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    Frames(10);
    engine.SetTimeScale(0);
    const Vector3 held = agent->transform()->position();
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), held);
    // Only the scale is restored; the walk goes on with the path held through the pause.
    engine.SetTimeScale(1);
    EXPECT_TRUE(WalkToEnd(agent, 6.0f));
}

TEST_F(AgentTest, WithoutUpdatePositionItWalksButLeavesTheTransform) {
    NavMeshAgent* agent = Yard();
    // The agent's own position now runs ahead of the transform, and that gap must not be read as
    // the object having been moved by hand.
    agent->updatePosition = false;
    const Vector3 start = agent->transform()->position();
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    EXPECT_TRUE(WalkToEnd(agent, 6.0f));
    EXPECT_EQ(agent->transform()->position(), start);
    EXPECT_NEAR(FlatDistance(agent->nextPosition(), {5, 0, -5}), 0.0f, 0.05f);
}

TEST_F(AgentTest, ManyAgentsCrossTheYardInOneFrameLoop) {
    LoadScene("Yard");
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        GameObject* go = CreateGameObject("Runner" + std::to_string(i));
        // Starts are 1.5 m apart, from x = -8 to 5.5. Each goal has the same x across the yard, so
        // the agents share the way around the wall.
        go->transform()->SetPosition({-8.0f + 1.5f * i, 0, -6});
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    Frames(1);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(agents[i]->SetDestination({-8.0f + 1.5f * i, 0, 6}));
    // A fixed 1200 frames with no early exit, so the checks also show that agents arriving first
    // stay at their goals.
    Frames(60 * 20);
    for (NavMeshAgent* a : agents) {
        EXPECT_NEAR(a->transform()->position().z, 6.0f, 0.05f);
        EXPECT_LT(a->remainingDistance(), 0.05f);
    }
}

}  // namespace
}  // namespace sniper::test
