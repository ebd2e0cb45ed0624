/*
 * Checks which addresses OpenURL accepts, what it reports to the engine trace and what reaches the
 * external launcher. Each test puts an OperatingSystem service into the fixture's engine and
 * counts "open" and "log" entries through the trace recorder. Where launching matters, the service
 * is pointed at a shell script that is given a file in the scratch directory, and the test looks
 * at that file afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/os/OperatingSystem.h"
#include "support/ScratchDir.h"

namespace sniper {
namespace {

using namespace std::chrono_literals;

class OpenUrlTest : public ::testing::Test {
protected:
    // The engine takes ownership of the service; the returned reference is used only while the
    // fixture's engine lives.
    OperatingSystem& Install(OsOptions options = {}) {
        return engine.AddService(std::make_unique<OperatingSystem>(std::move(options)));
    }
    /// A launcher that records the arguments it gets into `recordFile`.
    OsOptions RecordingLauncher() const {
        OsOptions options;
        options.headless = false;
        options.launcher = {"/bin/sh", std::string(SNIPER_TEST_DATA_DIR) + "/os/record_argv.sh", recordFile().string()};
        return options;
    }
    std::filesystem::path recordFile() const { return dir.Path() / "argv.txt"; }
    /// The recorded arguments, once the launcher has written them (frames run meanwhile).
    std::vector<std::string> RecordedArguments() {
        // Waits five seconds at most. If the file never appears, the stream below fails to open
        // and the result is empty, so the caller's size check fails instead of the test hanging.
        for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
            if (std::filesystem::exists(recordFile())) break;
            engine.Frame(1.0f / 60);
            std::this_thread::sleep_for(2ms);
        }
        std::ifstream in(recordFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // With a start position of 0, rfind can match only at the beginning of the name, so "pwned",
    // "pwned2" and "pwned" with command output appended all count.
    bool AnythingNamedPwnedIn(const std::filesystem::path& where) const {
        for (const auto& entry : std::filesystem::directory_iterator(where))
            if (entry.path().filename().string().rfind("pwned", 0) == 0) return true;
        return false;
    }

    // The order matters: the trace recorder is built from the engine, so it comes after it and
    // goes first; the directory outlives both.
    test::ScratchDir dir;
    Engine engine;
    TraceRecorder trace{engine.trace()};
};

TEST_F(OpenUrlTest, AddressesOfTheNeededSchemesAreAcceptedAndReportedVerbatim) {
    OperatingSystem& os = Install();
    const std::string accepted[] = {
        "https://play.google.com/store/apps/details?id=com.example.other&referrer=utm_source=Vantaro_icon_Menu_Default",
        "http://example.test/privacy",
        "HTTPS://Example.test/",
        "market://details?id=com.example.other",
        "itms-apps://apps.apple.test/us/app/x/id123",
        "mailto:support@example.test?subject=Vantaro:%20Promo%20Code&body=Please%20give%20me%20promo%20code%0A",
    };
    for (const std::string& address : accepted) {
        EXPECT_TRUE(os.OpenURL(address)) << address;
        EXPECT_EQ(trace.Count("open", {{"address", address}}), 1u) << address;
    }
    EXPECT_EQ(trace.Count("log"), 0u);
}

TEST_F(OpenUrlTest, OtherSchemesAndMalformedAddressesAreRefusedLoggedAndNotReported) {
    // A working launcher is installed so that a refused address that got through would leave a
    // record file behind.
    OperatingSystem& os = Install(RecordingLauncher());
    const std::string refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "sh",
        "sh -c 'touch x'",
        "intent://scan/#Intent;scheme=zxing;end",
        "ftp://example.test/",
        "-https://example.test/",
        "https:",
        "https:example.test",
        "https:///etc/passwd",
        "https://example.test/\nfile:///etc/passwd",
        "mailto:",
        "",
    };
    for (const std::string& address : refused) EXPECT_FALSE(os.OpenURL(address)) << address;
    EXPECT_EQ(trace.Count("open"), 0u);
    EXPECT_EQ(trace.Count("log"), std::size(refused));
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(std::filesystem::exists(recordFile()));
}

TEST_F(OpenUrlTest, AnAddressFullOfShellSyntaxReachesTheLauncherAsOneArgumentAndRunsNothing) {
    OperatingSystem& os = Install(RecordingLauncher());
    const std::string target = (dir.Path() / "pwned").string();
    // If a shell parsed this, the touch commands would create files starting with "pwned" in the
    // scratch directory.
    const std::string address = "https://x.test/a;touch " + target + "$(id)|&`touch " + target + "2` \"'$HOME";

    ASSERT_TRUE(os.OpenURL(address));
    std::vector<std::string> argv = RecordedArguments();

    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(argv[0], "1");
    EXPECT_EQ(argv[1], address);
    EXPECT_EQ(trace.Count("open", {{"address", address}}), 1u);
    EXPECT_FALSE(AnythingNamedPwnedIn(dir.Path()));
}

TEST_F(OpenUrlTest, HeadlessOnlyReportsWhileAMissingLauncherIsLoggedButTheAddressStillCounts) {
    OsOptions headless;
    // The path does not exist, so an attempt to start it would show up as a log entry.
    headless.launcher = {"/nonexistent/launcher"};
    OperatingSystem& quiet = Install(headless);
    EXPECT_TRUE(quiet.OpenURL("https://example.test/"));
    EXPECT_EQ(trace.Count("open"), 1u);
    EXPECT_EQ(trace.Count("log"), 0u) << "headless must not try to start anything";

    OsOptions windowed = headless;
    windowed.headless = false;
    // This second instance is never added to the engine, yet its entries reach the same trace, so
    // the counts below include the first call.
    OperatingSystem desktop(windowed);
    EXPECT_TRUE(desktop.OpenURL("https://example.test/"));
    EXPECT_EQ(trace.Count("open"), 2u);
    EXPECT_EQ(trace.Count("log"), 1u);
}

}  // namespace
}  // namespace sniper
