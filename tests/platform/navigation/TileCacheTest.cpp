// Navigation tiles kept from an earlier build of the same geometry: reused whole, rebuilt
// only where the geometry changed, kept across processes in a directory, and never a
// different mesh from the one voxelised afresh.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "NavFixture.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavTileCache.h"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

// The yard in tiles of at most 32 cells (6 x 3 of them, see MeshTest), from an empty cache.
class TileCacheTest : public NavFixture {
protected:
    TileCacheTest() : NavFixture(SmallTiles()) {
        NavTileCache::UseDirectory({});
        NavTileCache::Clear();
    }
    ~TileCacheTest() override {
        NavTileCache::UseDirectory({});
        NavTileCache::Clear();
        if (!dir.empty()) fs::remove_all(dir);
    }
    static NavBuildSettings SmallTiles() {
        NavBuildSettings settings;
        settings.tileSize = 32;
        return settings;
    }

    /// Walks across the yard, around the wall and through the tile seams.
    std::vector<std::vector<Vector3>> Walks() {
        const std::pair<Vector3, Vector3> trips[] = {
            {{-5, 0, -5}, {-5, 0, 5}}, {{8, 0, -8}, {-8, 0, 8}}, {{-9, 0, -3.25f}, {9, 0, -3.25f}}, {{0, 0, 5}, {8, 0, 0}}};
        std::vector<std::vector<Vector3>> walks;
        for (const auto& [from, to] : trips) {
            std::vector<Vector3> corners;
            EXPECT_TRUE(NavMesh::CalculatePath(from, to, corners));
            walks.push_back(corners);
        }
        return walks;
    }
    /// The same walks on the mesh voxelised afresh, every tile built now.
    std::vector<std::vector<Vector3>> FreshWalks() {
        nav->RebuildNow();
        return Walks();
    }
    /// Rebuilds as a template or a switch does, counting what the cache gave.
    NavTileCache::Counts Rebuild() {
        const NavTileCache::Counts before = NavTileCache::counts();
        nav->MarkDirty();
        nav->EnsureMesh();
        const NavTileCache::Counts after = NavTileCache::counts();
        return {after.reused - before.reused, after.missed - before.missed};
    }
    void UseTempDirectory() {
        std::string pattern = (fs::temp_directory_path() / "sniper-navtiles-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        NavTileCache::UseDirectory(dir);
    }

    fs::path dir;
};

TEST_F(TileCacheTest, TheSameGeometryTakesEveryTileAsBuiltAndWalksTheSame) {
    const std::size_t before = NavTileCache::counts().missed;
    LoadScene("Yard");
    const std::size_t built = NavTileCache::counts().missed - before;
    EXPECT_GT(built, 4u) << "the yard's tiles and the island's";
    const auto first = Walks();
    const NavTileCache::Counts again = Rebuild();
    EXPECT_EQ(again.missed, 0u);
    EXPECT_EQ(again.reused, built);
    EXPECT_EQ(Walks(), first);
    EXPECT_EQ(FreshWalks(), first);
}

TEST_F(TileCacheTest, AMovedObstacleRebuildsOnlyTheTilesItReaches) {
    LoadScene("Yard");
    const NavTileCache::Counts all = Rebuild();
    // The wall's west end moves 1.5 m further in: the tiles around it change, the island's
    // and the yard's east side do not.
    Transform* wall = Find("Wall")->transform();
    wall->SetPosition(wall->position() + Vector3(0.75f, 0, 0));
    wall->GetComponent<NavMeshObstacle>()->size.x = 14.5f;
    const NavTileCache::Counts moved = Rebuild();
    EXPECT_GT(moved.missed, 0u);
    EXPECT_GT(moved.reused, 0u);
    EXPECT_EQ(moved.missed + moved.reused, all.reused);
    const auto walks = Walks();
    EXPECT_EQ(FreshWalks(), walks) << "a mesh of kept and new tiles is the mesh built afresh";

    wall->SetPosition(wall->position() - Vector3(0.75f, 0, 0));
    wall->GetComponent<NavMeshObstacle>()->size.x = 16;
    EXPECT_EQ(Rebuild().missed, 0u) << "the tiles of the wall as it was are still kept";
}

TEST_F(TileCacheTest, ADirectoryKeepsTilesForTheNextProcessAndIgnoresDamagedFiles) {
    UseTempDirectory();
    LoadScene("Yard");
    const auto walks = Walks();
    NavTileCache::Clear();  // as a new process starts with nothing in memory
    const NavTileCache::Counts fromFiles = Rebuild();
    EXPECT_EQ(fromFiles.missed, 0u);
    EXPECT_EQ(Walks(), walks);

    // A new run takes the directory up as it starts: it reads every tile then, and none
    // while it plays (the files may go meanwhile).
    NavTileCache::Clear();
    NavTileCache::UseDirectory({});
    NavTileCache::UseDirectory(dir);
    const fs::path aside = dir.string() + "-aside";
    fs::rename(dir, aside);
    EXPECT_EQ(Rebuild().missed, 0u);
    EXPECT_EQ(Walks(), walks);
    fs::rename(aside, dir);

    // Cut every file short, or give it another tile's key: each is built again.
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto size = fs::file_size(entry.path());
        if (n++ % 2) {
            fs::resize_file(entry.path(), size / 2);
        } else {
            std::fstream f(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(12);
            f.put('\x7f');
        }
    }
    ASSERT_GT(n, 0);
    NavTileCache::Clear();
    const NavTileCache::Counts damaged = Rebuild();
    EXPECT_EQ(damaged.reused, 0u);
    EXPECT_EQ(Walks(), walks);
}

TEST_F(TileCacheTest, ShippedTilesAreTakenAndNeverWritten) {
    // Tiles kept by one run become the shipped set of the next, which keeps its own.
    UseTempDirectory();
    LoadScene("Yard");
    const auto walks = Walks();
    const fs::path shipped = dir;
    std::size_t tiles = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(shipped)) ++tiles;
    ASSERT_GT(tiles, 0u);
    const fs::path own = dir.string() + "-own";
    NavTileCache::Clear();
    NavTileCache::UseDirectory(own);
    NavTileCache::UseShipped(shipped);
    const NavTileCache::Counts fromShipped = Rebuild();
    EXPECT_EQ(fromShipped.missed, 0u);
    EXPECT_EQ(Walks(), walks);
    EXPECT_FALSE(fs::exists(own)) << "nothing built, nothing kept";

    // A new wall: its tiles are built and kept in the run's own directory only.
    Transform* wall = Find("Wall")->transform();
    wall->SetPosition(wall->position() + Vector3(0.75f, 0, 0));
    EXPECT_GT(Rebuild().missed, 0u);
    std::size_t after = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(shipped)) ++after;
    EXPECT_EQ(after, tiles);
    EXPECT_FALSE(fs::is_empty(own));
    NavTileCache::UseShipped({});
    fs::remove_all(own);
}

TEST_F(TileCacheTest, PackedShippedTilesAreTakenWithoutTheirFiles) {
    UseTempDirectory();
    LoadScene("Yard");
    const auto walks = Walks();
    const fs::path shipped = dir;
    ASSERT_TRUE(NavTileCache::PackShipped(shipped));
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().extension() == ".tile") fs::remove(entry.path());
    NavTileCache::Clear();
    NavTileCache::UseDirectory({});
    NavTileCache::UseShipped(shipped);
    EXPECT_EQ(Rebuild().missed, 0u) << "every tile from the pack";
    EXPECT_EQ(Walks(), walks);
    NavTileCache::UseShipped({});
}

}  // namespace
}  // namespace sniper::test
