// What `sniper run` and `sniper prefs` do with a data directory whose store cannot be used
// as usual: the player's file is never replaced, and each command says why it stopped.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/DataDir.h"
#include "app/PrefsCommand.h"
#include "app/Runner.h"
#include "platform/store/StoredSettings.h"
#include "support/ScratchDir.h"

namespace sniper::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Both commands are held to this one exit code when the store stops them.
constexpr int kStoreUnavailable = kRunStoreUnavailable;

// Reads in binary so that a comparison before and after covers the exact bytes. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StoreUseTest : public ::testing::Test {
protected:
    StoreUseTest() {
        options.dataDir = data;
        options.contentDir = fs::path(SNIPER_TEST_DATA_DIR) / "runner/content";
        options.dt = 0.05;
        // At 0.05 s a step this is two steps, so a run that does get in is over quickly.
        options.forSeconds = 0.1;
        options.trace = "";
    }

    // Keeps no handle to the store, so the commands under test open the file for themselves.
    void MakeStore() {
        StoredSettings::OpenFile(StoreFile(data))->SetInt("bc_coins", 777);
    }

    // Puts the data directory in front of the caller's arguments and empties both streams first,
    // so the output checked afterwards belongs to this call alone.
    int Prefs(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data.string()});
        out.str("");
        err.str("");
        return RunPrefs(args, out, err);
    }

    // Empties only `err`; `out` still holds what an earlier call left there.
    int RunGame() {
        err.str("");
        return app::Run(options, out, err);
    }

    // Must stay above `data`: members are initialised in the order they are declared, and `data`
    // is built from this path.
    test::ScratchDir scratch{"sniper-storeuse"};
    const fs::path data = scratch / "data";
    RunOptions options;
    std::ostringstream out, err;
};

TEST_F(StoreUseTest, AReadOnlyDataDirectoryIsReadButNeitherPlayedNorWritten) {
    MakeStore();
    const std::string before = ReadAll(StoreFile(data));
    // Without write permission on the directory, files in it can be opened but none can be
    // created, renamed or removed.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_EQ(RunGame(), kStoreUnavailable);
    EXPECT_THAT(err.str(), HasSubstr("cannot be written"));
    EXPECT_EQ(Prefs({"get", "bc_coins"}), 0) << err.str();
    EXPECT_EQ(out.str(), "777\n");
    EXPECT_EQ(Prefs({"list"}), 0);
    EXPECT_EQ(out.str(), "bc_coins\tint\t777\n");
    EXPECT_EQ(Prefs({"set", "bc_coins", "5"}), kStoreUnavailable);
    EXPECT_THAT(err.str(), HasSubstr("cannot be written"));

    // Deleting the entries needs write permission on the directory, so it is given back before the
    // test ends.
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_EQ(ReadAll(StoreFile(data)), before);
    // The default-made iterator marks the end, so this counts entries; a temporary file left
    // behind would make it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2)
        << "only the store and its lock are there";
}

TEST_F(StoreUseTest, AStoreThatCannotBeReachedStopsEveryCommand) {
    fs::create_directories(data);
    // The link itself exists but leads into a directory that does not, so the path has an entry
    // while opening it finds nothing.
    fs::create_symlink(scratch / "elsewhere" / "settings.db", StoreFile(data));
    EXPECT_EQ(RunGame(), kStoreUnavailable);
    EXPECT_THAT(err.str(), HasSubstr("does not exist"));
    EXPECT_EQ(Prefs({"list"}), kStoreUnavailable);
    EXPECT_THAT(err.str(), HasSubstr("does not exist"));
    EXPECT_EQ(Prefs({"set", "gun", "1"}), kStoreUnavailable);
    // Even the refused write must not create the directory the link points to.
    EXPECT_FALSE(fs::exists(scratch / "elsewhere"));
}

// The parent plays on the data directory (holding its store open); a child process tries
// the commands, as a second program started beside the game would.
TEST_F(StoreUseTest, WhileAGameHoldsTheDataDirectoryAnotherRunAndPrefsSetAreRefused) {
    std::string error;
    auto playing = StoredSettings::Open(StoreFile(data), StoreAccess::ReadWrite, {}, error);
    ASSERT_NE(playing, nullptr) << error;
    playing->SetInt("bc_coins", 777);
    // Committed before the fork, so that the child finds 777 when it reads the store.
    ASSERT_TRUE(playing->Commit());

    const pid_t child = ::fork();
    if (child == 0) {
        // The child has its own copy of memory, so failed expectations there would not reach the
        // parent. Its findings travel as bits in the exit status instead: 5 would mean 1 and 4
        // together. Leaving through _exit runs no destructors, so the scratch directory stays for
        // the parent to use and clean up.
        int failures = 0;
        if (RunGame() != kStoreUnavailable || err.str().find("is using the data directory") == std::string::npos)
            failures |= 1;
        if (Prefs({"set", "bc_coins", "5"}) != kStoreUnavailable) failures |= 2;
        // Reading stays allowed while the other process holds the store; only playing and writing
        // are turned away.
        if (Prefs({"get", "bc_coins"}) != 0 || out.str() != "777\n") failures |= 4;
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a second run played, 2: prefs set wrote, 4: prefs get failed";
    // The parent's open store must still hold its own value after the child's attempt to set 5.
    EXPECT_EQ(playing->GetInt("bc_coins"), 777);
}

}  // namespace
}  // namespace sniper::app
