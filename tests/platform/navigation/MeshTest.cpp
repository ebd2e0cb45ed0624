// The navigation mesh: built from the walkable shapes when a scene loads and when a
// template is instantiated, carved around obstacles with the agents' clearance, and the
// point and path queries on it.

#include "NavFixture.h"

#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/object/Shape.h"

namespace sniper::test {
namespace {

using MeshTest = NavFixture;

TEST_F(MeshTest, LoadingASceneBuildsItsMesh) {
    EXPECT_FALSE(nav->hasMesh());
    LoadScene("Yard");
    EXPECT_TRUE(nav->hasMesh());
    EXPECT_FALSE(nav->dirty());
    EXPECT_GT(nav->polygonCount(), 0);
}

TEST_F(MeshTest, SamplePositionFindsTheFloorButNotTheWallOrItsClearance) {
    LoadScene("Yard");
    struct Case {
        Vector3 point;
        bool onMesh;
    } cases[] = {
        {{-5, 0, -5}, true},      // open floor
        {{-5, 1, -5}, true},      // above the floor, within reach
        {{8, 0, 0}, true},        // the gap past the wall's east end
        {{-5, 0, 0}, false},      // inside the wall
        {{-5, 0, 0.8f}, false},   // against the wall, inside the agents' clearance
        {{-5, 0, 1.5f}, true},    // clear of it
        {{9.8f, 0, 5}, false},    // within the clearance of the yard's edge
        {{50, 0, 50}, false},     // nowhere near any floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        Vector3 out(-99.0f);
        bool found = NavMesh::SamplePosition(c.point, 0.2f + std::abs(c.point.y), out);
        EXPECT_EQ(found, c.onMesh);
        if (found) {
            EXPECT_NEAR(out.y, 0.0f, 0.15f) << "on the floor";
            EXPECT_NEAR(FlatDistance(out, c.point), 0.0f, 0.2f);
        } else {
            EXPECT_EQ(out, Vector3(-99.0f)) << "untouched";
        }
    }
}

// A walk from one side of the wall to the other goes round its east end at x = 6 (plus
// clearance): at least twice the hypotenuse to it, never through the wall.
void ExpectAroundTheWallsEastEnd(const std::vector<Vector3>& corners) {
    EXPECT_GT(PathLength(corners), 2 * std::sqrt(11.0f * 11.0f + 5.0f * 5.0f));
    EXPECT_LT(PathLength(corners), 2 * std::sqrt(12.0f * 12.0f + 5.0f * 5.0f));
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (float t = 0; t <= 1.0f; t += 0.05f)
            EXPECT_FALSE(InWall(glm::mix(corners[i - 1], corners[i], t), 0.3f)) << "leg " << i << " at " << t;
}

TEST_F(MeshTest, PathsGoAroundTheWallKeepingClearOfIt) {
    LoadScene("Yard");
    std::vector<Vector3> corners;
    NavPathStatus status = NavPathStatus::Invalid;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, corners, &status));
    EXPECT_EQ(status, NavPathStatus::Complete);
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(FlatDistance(corners.front(), {-5, 0, -5}), 0.0f, 0.05f);
    EXPECT_NEAR(FlatDistance(corners.back(), {-5, 0, 5}), 0.0f, 0.05f);
    ExpectAroundTheWallsEastEnd(corners);
}

// The yard and its island cut into tiles of at most 32 cells: 6 across of 29 cells (seams at
// x = -2.75 and 4.5, near the wall's end) and 3 deep of 27 (seams at z = -3.25 and 3.5).
// Walks cross the seams as they cross the yard in one piece, and the clearance holds at them.
class TiledMeshTest : public NavFixture {
protected:
    TiledMeshTest() : NavFixture(SmallTiles()) {}
    static NavBuildSettings SmallTiles() {
        NavBuildSettings settings;
        settings.tileSize = 32;
        return settings;
    }
};

TEST_F(TiledMeshTest, WalksCrossTheSeamsAroundTheWallKeepingClearOfIt) {
    LoadScene("Yard");
    std::vector<Vector3> corners;
    NavPathStatus status = NavPathStatus::Invalid;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, corners, &status));
    EXPECT_EQ(status, NavPathStatus::Complete);
    EXPECT_NEAR(FlatDistance(corners.back(), {-5, 0, 5}), 0.0f, 0.05f);
    ExpectAroundTheWallsEastEnd(corners);

    struct Case {
        Vector3 point;
        bool onMesh;
    } cases[] = {
        {{-5, 0, -3.25f}, true},      // on a seam
        {{-2.75f, 0, 3.5f}, true},    // where four tiles meet
        {{-2.75f, 0, 0.8f}, false},   // against the wall where a seam crosses it
        {{4.5f, 0, 0.8f}, false},     // the same, near the wall's end
        {{9.8f, 0, 3.5f}, false},     // within the clearance of the yard's edge, on a seam
        {{8, 0, 0}, true},            // the gap past the wall's end
    };
    for (const Case& c : cases) {
        Vector3 hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, 0.1f, hit), c.onMesh) << c.point.x << ", " << c.point.z;
    }
}

TEST_F(TiledMeshTest, AnAgentWalksAcrossTheSeamsToTheOtherSideOfTheWall) {
    NavMeshAgent* agent = Yard();
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    Transform* body = agent->transform();
    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_FALSE(InWall(body->position(), 0.3f)) << "at " << body->position().x << ", " << body->position().z;
            return agent->remainingDistance() < 0.05f && glm::length(agent->velocity()) < 0.01f;
        },
        20.0f));
    EXPECT_NEAR(FlatDistance(body->position(), {-5, 0, 5}), 0.0f, 0.05f);
}

TEST_F(MeshTest, AGoalOnAnotherIslandGivesAPartialPathToTheNearestReachablePoint) {
    LoadScene("Yard");
    Vector3 island;
    ASSERT_TRUE(NavMesh::SamplePosition({30, 0.5f, 0}, 0.5f, island)) << "the island has a mesh of its own";
    std::vector<Vector3> corners;
    NavPathStatus status = NavPathStatus::Invalid;
    EXPECT_TRUE(NavMesh::CalculatePath({8, 0, 5}, {30, 0.5f, 0}, corners, &status));
    EXPECT_EQ(status, NavPathStatus::Partial);
    ASSERT_FALSE(corners.empty());
    EXPECT_GT(corners.back().x, 9.0f) << "ends at the yard's east edge";
    EXPECT_LT(corners.back().x, 10.0f);
}

TEST_F(MeshTest, QueriesOffTheMeshOrWithoutOneFailCleanly) {
    std::vector<Vector3> corners{{1, 2, 3}};
    Vector3 out(7.0f);
    NavPathStatus status = NavPathStatus::Complete;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, corners, &status)) << "no walkable geometry yet";
    EXPECT_EQ(status, NavPathStatus::Invalid);
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10.0f, out));

    LoadScene("Yard");
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -5}, {60, 0, 60}, corners, &status)) << "goal far off the mesh";
    EXPECT_EQ(status, NavPathStatus::Invalid);
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath({60, 0, 60}, {-5, 0, -5}, corners, &status)) << "start far off the mesh";
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, -5}, -1.0f, out));
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, -5}, std::nanf(""), out));
    EXPECT_EQ(out, Vector3(7.0f));
}

TEST_F(MeshTest, QueriesWithoutANavigationServiceFailCleanly) {
    Engine bare;
    std::vector<Vector3> corners{{1, 2, 3}};
    Vector3 out;
    NavPathStatus status = NavPathStatus::Complete;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, corners, &status));
    EXPECT_EQ(status, NavPathStatus::Invalid);
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10.0f, out));
}

TEST_F(MeshTest, AnInstantiatedTemplateAddsItsFloorAndDestroyingItTakesItAway) {
    LoadScene("Yard");
    Vector3 out;
    EXPECT_FALSE(NavMesh::SamplePosition({-30, 0, 0}, 0.5f, out));
    GameObject* annex = Instantiate("Annex", {-30, 0, 0});
    ASSERT_TRUE(annex);
    EXPECT_TRUE(nav->dirty());
    EXPECT_TRUE(NavMesh::SamplePosition({-30, 0, 0}, 0.5f, out)) << "the next query sees the new floor";
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, -5}, 0.5f, out)) << "and the yard's is kept";

    Destroy(annex);
    Frames(2);
    EXPECT_FALSE(NavMesh::SamplePosition({-30, 0, 0}, 0.5f, out));
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, -5}, 0.5f, out));
}

TEST_F(MeshTest, SwitchingAnObstacleOrASurfaceRebuildsTheMesh) {
    LoadScene("Yard");
    Vector3 out;
    auto* wall = Find("Wall")->GetComponent<NavMeshObstacle>();
    wall->SetEnabled(false);
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, 0.2f, out)) << "the wall no longer carves";
    wall->SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 0}, 0.2f, out));

    Find("Island")->SetActive(false);
    Frames(1);
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0.5f, 0}, 0.5f, out));
}

TEST_F(MeshTest, ASurfaceWithItsChildrenTakesTheShapesOfItsActiveChildren) {
    GameObject* street = Load(R"(
name: Street
components:
  - NavMeshSurface: { includeChildren: true }
children:
  - name: Tile1
    position: [0, 0, 0]
    components: [ { Shape: { type: plane, size: [6, 0, 6] } } ]
  - name: Tile2
    position: [20, 0, 0]
    components: [ { Shape: { type: box, size: [6, 1, 6] } } ]
  - name: Hidden
    position: [40, 0, 0]
    active: false
    components: [ { Shape: { type: plane, size: [6, 0, 6] } } ]
  - name: Crate
    position: [0, 1, 0]
    components: [ { NavMeshObstacle: { center: [2, 0, 0], size: [1, 2, 1] } } ]
)");
    ASSERT_TRUE(street);
    Vector3 out;
    EXPECT_TRUE(NavMesh::SamplePosition({-1.5f, 0, 0}, 0.2f, out));
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 0}, 0.2f, out)) << "the crate carves at its centre, 2 m aside";
    EXPECT_TRUE(NavMesh::SamplePosition({20, 0.5f, 0}, 0.2f, out));
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 0}, 0.5f, out)) << "an inactive child is not walkable";
}

// Each primitive marked walkable gives ground at its top, whatever its pose, mirroring
// included; a flat box or a plane seen from below gives nothing.
TEST_F(MeshTest, EachShapeKindIsWalkableOnTop) {
    struct Case {
        const char* name;
        ShapeType type;
        Vector3 size;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        float top;  // walkable height at the object's (x, z); NAN: none
    } cases[] = {
        {"box", ShapeType::Box, {8, 1, 8}, {0, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, 1.0f},
        {"turned box", ShapeType::Box, {8, 1, 8}, {0, 0.5f, 0}, {0, 45, 0}, {1, 1, 1}, 1.0f},
        {"plane", ShapeType::Plane, {8, 0, 8}, {0, 2, 0}, {0, 0, 0}, {1, 1, 1}, 2.0f},
        {"mirrored plane", ShapeType::Plane, {8, 0, 8}, {0, 2, 0}, {0, 0, 0}, {-1, 1, 1}, 2.0f},
        {"mirrored box", ShapeType::Box, {8, 1, 8}, {0, 0.5f, 0}, {0, 0, 0}, {1, 1, -1}, 1.0f},
        {"upside-down plane", ShapeType::Plane, {8, 0, 8}, {0, 2, 0}, {180, 0, 0}, {1, 1, 1}, NAN},
        {"big sphere", ShapeType::Sphere, {40, 40, 40}, {0, -20, 0}, {0, 0, 0}, {1, 1, 1}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = CreateGameObject(c.name);
        go->transform()->SetPosition(c.position);
        go->transform()->SetEulerAngles(c.euler);
        go->transform()->SetLocalScale(c.scale);
        auto* shape = go->AddComponent<Shape>();
        shape->type = c.type;
        shape->size = c.size;
        go->AddComponent<NavMeshSurface>();
        Vector3 out;
        const float probe = (std::isnan(c.top) ? c.position.y : c.top) + 1;
        bool found = NavMesh::SamplePosition({c.position.x, probe, c.position.z}, 3.0f, out);
        EXPECT_EQ(found, !std::isnan(c.top));
        if (found && !std::isnan(c.top)) {
            EXPECT_NEAR(out.y, c.top, 0.2f);
        }
        engine.world().DestroyImmediate(go);
        Frames(1);
    }
}

}  // namespace
}  // namespace sniper::test
