// `sniper content bake`: a brand-new install with the baked content plays a mission exactly
// as one that parses and builds everything while the player waits, yet parses no content
// file and voxelises no navigation tile, and writes nothing beside the content.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/ContentBake.h"
#include "app/Runner.h"
#include "platform/navigation/NavTileCache.h"
#include "platform/scene/ParsedContentCache.h"
#include "support/ScratchDir.h"

namespace sniper::app {
namespace {

namespace fs = std::filesystem;

// The bake and both plays last the same six seconds, so the baked run should need no navigation
// tile that the bake did not meet.
constexpr double kSeconds = 6;

// With the error code a directory that does not exist gives an empty iteration instead of an
// exception, so the count is 0. The check on navmesh-cache relies on this, as that directory may
// never be made.
std::size_t FilesIn(const fs::path& dir, const char* extension) {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) n += entry.path().extension() == extension;
    return n;
}

/// Campaign mission 1 from an empty data directory, as a process starting now meets it.
std::string PlayFirstMission(const fs::path& dataDir, const fs::path& baked) {
    // Both caches belong to the process, not to a run. Without clearing them the second play would
    // reuse what the first had parsed and built, and would prove nothing about the baked files.
    ParsedContentCache::Clear();
    NavTileCache::Clear();
    RunOptions run;
    run.dataDir = dataDir;
    run.mission = "campaign:1";
    run.autoPlayer = true;
    run.forSeconds = kSeconds;
    // A fixed date and time keeps the real clock out of the run, as the two traces are later
    // compared as whole strings.
    run.now = "2026-03-01 12:00:00";
    run.bakedDir = baked;
    std::ostringstream trace, err;
    EXPECT_EQ(Run(run, trace, err), kRunOk) << err.str();
    return trace.str();
}

TEST(ContentBakeTest, ABakedInstallPlaysTheSameWithoutParsingOrBuilding) {
    test::ScratchDir scratch{"sniper-bake"};
    BakeOptions bake;
    bake.out = scratch / "baked";
    bake.missions = {"campaign:1"};
    bake.seconds = kSeconds;
    std::ostringstream out, err;
    ASSERT_EQ(BakeContent(bake, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("navigation tiles"), std::string::npos) << out.str();
    // Counted before any play, so that the same counts afterwards show whether a run added or
    // removed files in the baked directory.
    const std::size_t trees = FilesIn(bake.out / "content", ".tree");
    const std::size_t tiles = FilesIn(bake.out / "navmesh", ".tile");
    EXPECT_GT(trees, 20u) << "every content file";
    EXPECT_GT(tiles, 0u);

    const std::string built = PlayFirstMission(scratch / "unbaked", fs::path());

    // The counters are read after the unbaked play, so any difference later comes from the baked
    // one alone. They run on through the clearing of the caches; reused must grow, which shows the
    // tiles came from somewhere and were not simply never asked for.
    const std::size_t parsesBefore = ParsedContentCache::ParseCount();
    const NavTileCache::Counts tilesBefore = NavTileCache::counts();
    const std::string baked = PlayFirstMission(scratch / "new-install", bake.out);
    EXPECT_EQ(ParsedContentCache::ParseCount(), parsesBefore) << "no content file parsed";
    EXPECT_EQ(NavTileCache::counts().missed, tilesBefore.missed) << "no tile voxelised";
    EXPECT_GT(NavTileCache::counts().reused, tilesBefore.reused);
    EXPECT_EQ(FilesIn(scratch / "new-install" / "navmesh-cache", ".tile"), 0u) << "nothing built to keep";
    EXPECT_EQ(FilesIn(bake.out / "content", ".tree"), trees) << "the baked directory is only read";
    EXPECT_EQ(FilesIn(bake.out / "navmesh", ".tile"), tiles);

    // Two empty traces would also be equal, so the first must hold something before the comparison
    // means anything.
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(baked, built) << "the same game, frame by frame";
    // Leaves nothing from the baked directory in memory for the tests that follow in this process.
    ParsedContentCache::Clear();
    NavTileCache::Clear();
}

TEST(ContentBakeTest, ContentThatCannotBeParsedFailsTheBakeAndLeavesTheOldOneInPlace) {
    test::ScratchDir scratch{"sniper-bake-bad"};
    fs::create_directories(scratch / "content" / "scenes");
    std::ofstream(scratch / "content" / "scenes" / "Broken.yaml") << "name: [unclosed\n";
    fs::create_directories(scratch / "baked" / "content");
    // A file from an earlier bake. It must still be there at the end, which shows that the output
    // is not emptied before the new content has parsed.
    std::ofstream(scratch / "baked" / "content" / "kept.tree") << "x";
    BakeOptions bake;
    bake.contentDir = scratch / "content";
    bake.out = scratch / "baked";
    bake.missions = {"campaign:1"};
    std::ostringstream out, err;
    EXPECT_EQ(BakeContent(bake, out, err), 1);
    // The error names the file by its path below the content directory.
    EXPECT_NE(err.str().find("scenes/Broken.yaml"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::exists(scratch / "baked" / "content" / "kept.tree"));
    ParsedContentCache::Clear();
}

}  // namespace
}  // namespace sniper::app
