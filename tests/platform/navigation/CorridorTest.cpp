// The agent's corridor keeps portals, corners and its first polygon between steps; whatever
// it keeps, it must move and straighten to the same bits as Detour's own path corridor.
// Both walk side by side on a tiled yard with blocks, a ramp and a raised deck, between
// random points, stepping toward the next corner by random amounts: onto the corner
// exactly, short of it, past it into a block's clearance, sideways, and planning again
// from where they stand.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include <DetourPathCorridor.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/navigation/NavCorridor.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshData.h"

namespace sniper::test {
namespace {

constexpr int kMaxCorners = 32;

void AddUpQuad(NavBuildInput& in, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const int ia = in.AddVertex(a), ib = in.AddVertex(b), ic = in.AddVertex(c), id = in.AddVertex(d);
    const bool up = glm::cross(b - a, c - a).y > 0;
    if (up) {
        in.AddTriangle(ia, ib, ic);
        in.AddTriangle(ia, ic, id);
    } else {
        in.AddTriangle(ia, ic, ib);
        in.AddTriangle(ia, id, ic);
    }
}

// 70 x 70 m (several tiles) with a grid of blocks, a ramp up to a raised deck and a
// slanted patch, so that polygons are flat, sloped and cut by tile borders.
std::unique_ptr<NavMeshData> BuildYard() {
    NavBuildInput in;
    AddUpQuad(in, {-35, 0, -35}, {35, 0, -35}, {35, 0, 35}, {-35, 0, 35});
    AddUpQuad(in, {10, 0, -30}, {20, 0, -30}, {20, 1.5f, -20}, {10, 1.5f, -20});           // ramp
    AddUpQuad(in, {10, 1.5f, -20}, {20, 1.5f, -20}, {20, 1.5f, -10}, {10, 1.5f, -10});     // deck
    AddUpQuad(in, {-30, 0.02f, 15}, {-15, 0.02f, 15}, {-15, 0.9f, 30}, {-30, 0.3f, 30});  // slanted patch
    for (int x = -2; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z)
            in.AddObstacleBox(glm::translate(Matrix4(1.0f), Vector3(x * 14.0f + 4.0f, 2.0f, z * 14.0f + 3.0f)),
                              Vector3(0), Vector3(5, 4, 3 + (x + z + 3) % 3), 0.4f);
    std::string error;
    auto mesh = NavMeshBuilder(NavBuildSettings{}, /*reuseTiles=*/false).Build(in, error);
    EXPECT_TRUE(error.empty()) << error;
    return mesh;
}

struct Corners {
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int count = 0;
};

class CorridorPair {
public:
    explicit CorridorPair(NavMeshData& mesh) : mesh_(mesh), ours_(NavMeshData::kMaxPathPolys) {
        theirs_.init(NavMeshData::kMaxPathPolys);
    }

    void Reset(dtPolyRef ref, const Vector3& at) {
        ours_.Reset(ref, &at.x);
        theirs_.reset(ref, &at.x);
    }
    bool Plan(const Vector3& goal) {
        std::vector<dtPolyRef> polys;
        Vector3 end;
        const Vector3 from(theirs_.getPos()[0], theirs_.getPos()[1], theirs_.getPos()[2]);
        if (mesh_.FindPath(theirs_.getFirstPoly(), from, goal, {2, 4, 2}, polys, end) == NavPathStatus::Invalid)
            return false;
        ours_.SetCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
        theirs_.setCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
        return true;
    }
    void Move(const Vector3& to) {
        const bool a = ours_.MovePosition(&to.x, mesh_.query(), mesh_.filter());
        const bool b = theirs_.movePosition(&to.x, mesh_.query(), mesh_.filter());
        EXPECT_EQ(a, b);
    }
    /// Compares position, corridor and corners; returns the corners.
    const Corners& Check() {
        EXPECT_EQ(std::memcmp(ours_.pos(), theirs_.getPos(), sizeof(float) * 3), 0) << "position";
        EXPECT_EQ(ours_.pathCount(), theirs_.getPathCount());
        EXPECT_EQ(std::memcmp(ours_.path(), theirs_.getPath(), sizeof(dtPolyRef) * theirs_.getPathCount()), 0);
        Corners theirs;
        ours.count = ours_.FindCorners(ours.verts, ours.flags, ours.polys, kMaxCorners, mesh_.query());
        theirs.count = theirs_.findCorners(theirs.verts, theirs.flags, theirs.polys, kMaxCorners, mesh_.query(),
                                           mesh_.filter());
        EXPECT_EQ(ours.count, theirs.count);
        const std::size_t n = static_cast<std::size_t>(std::min(ours.count, theirs.count));
        EXPECT_EQ(std::memcmp(ours.verts, theirs.verts, sizeof(float) * 3 * n), 0) << "corner points";
        EXPECT_EQ(std::memcmp(ours.flags, theirs.flags, n), 0) << "corner flags";
        EXPECT_EQ(std::memcmp(ours.polys, theirs.polys, sizeof(dtPolyRef) * n), 0) << "corner polygons";
        ++checks;
        return ours;
    }
    Vector3 pos() const { return {ours_.pos()[0], ours_.pos()[1], ours_.pos()[2]}; }

    Corners ours;
    int checks = 0;

private:
    NavMeshData& mesh_;
    NavCorridor ours_;
    dtPathCorridor theirs_;
};

TEST(NavCorridorTest, MovesAndStraightensToTheSameBitsAsDetour) {
    auto mesh = BuildYard();
    ASSERT_TRUE(mesh);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-33.0f, 33.0f), unit(0.0f, 1.0f);
    CorridorPair pair(*mesh);
    int walks = 0;
    for (int w = 0; w < 60 && !testing::Test::HasFailure(); ++w) {
        dtPolyRef ref = 0;
        Vector3 start;
        if (!mesh->FindNearest({place(rng), 0, place(rng)}, {2, 4, 2}, ref, start)) continue;
        pair.Reset(ref, start);
        pair.Check();
        if (!pair.Plan({place(rng), 0, place(rng)})) continue;
        ++walks;
        for (int step = 0; step < 400 && !testing::Test::HasFailure(); ++step) {
            const Corners& c = pair.Check();
            if (c.count == 0 && !pair.Plan({place(rng), 0, place(rng)})) break;
            if (c.count == 0) continue;
            const Vector3 at = pair.pos();
            const Vector3 corner(c.verts[0], c.verts[1], c.verts[2]);
            const float r = unit(rng);
            Vector3 to;
            if (r < 0.15f) to = corner;                                               // onto the corner
            else if (r < 0.25f) to = at + (corner - at) * 1.7f;                       // past it
            else if (r < 0.32f) to = at + Vector3(corner.z - at.z, 0, at.x - corner.x) * 0.3f;  // sideways
            else to = at + (corner - at) * std::min(1.0f, 0.4f / std::max(1e-3f, glm::length(corner - at)));
            pair.Move(to);
            if (unit(rng) < 0.01f) pair.Plan({place(rng), 0, place(rng)});
        }
    }
    EXPECT_GT(walks, 30);
    EXPECT_GT(pair.checks, 10000);
}

}  // namespace
}  // namespace sniper::test
