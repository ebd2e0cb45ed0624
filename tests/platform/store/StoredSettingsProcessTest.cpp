// Commits seen across processes, and what a crash of the writing process leaves behind.

#include "platform/store/StoredSettings.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace sniper {
namespace {

// Runs `body` in a child process that leaves with _exit(body()), skipping this process's
// destructors and the test framework's exit handling.
template <class Body>
pid_t Spawn(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

int ExitCodeOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoreAcrossProcesses, AnotherProcessReadsWhatAChildCommittedBeforeItExited) {
    test::ScratchDir dir;
    const auto file = dir / "settings.db";
    const pid_t child = Spawn([&] {
        auto store = StoredSettings::OpenFile(file);
        store->SetInt("level_complete", 12);
        store->SetFloat("sensitiveSlider", 0.4f);
        store->SetString("GameStartTime", "2024-05-06 07:08:09");
        return store->Commit() ? 0 : 3;
    });
    ASSERT_EQ(ExitCodeOf(child), 0);
    auto store = StoredSettings::OpenFile(file);
    EXPECT_EQ(store->GetInt("level_complete"), 12);
    EXPECT_EQ(store->GetFloat("sensitiveSlider"), 0.4f);
    EXPECT_EQ(store->GetString("GameStartTime"), "2024-05-06 07:08:09");
}

// The child commits a growing counter every frame and tells the parent after each commit;
// the parent kills it mid-stream. Every acknowledged commit must be there, and the file
// must open without any recovery.
TEST(StoreAcrossProcesses, CommitsAcknowledgedBeforeAKillAreKeptAndTheFileStaysReadable) {
    test::ScratchDir dir;
    const auto file = dir / "settings.db";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = Spawn([&] {
        ::close(pipeFds[0]);
        auto store = StoredSettings::OpenFile(file);
        for (int frame = 1;; ++frame) {
            store->SetInt("GameStates", frame);
            store->SetString(ComposedKey("frame", frame % 50), std::string(200, 'x'));
            if (!store->Commit()) return 3;
            store->SetInt("uncommitted", frame);  // may be lost
            if (::write(pipeFds[1], &frame, sizeof frame) != sizeof frame) return 4;
        }
    });
    ::close(pipeFds[1]);
    int acknowledged = 0;
    while (acknowledged < 40 && ::read(pipeFds[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << WEXITSTATUS(status);
    ASSERT_GE(acknowledged, 40);

    std::vector<std::string> reports;
    auto store = StoredSettings::OpenFile(file, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_TRUE(reports.empty());
    EXPECT_GE(store->GetInt("GameStates"), acknowledged);
    EXPECT_EQ(store->GetString("frame1"), std::string(200, 'x'));
}

}  // namespace
}  // namespace sniper
