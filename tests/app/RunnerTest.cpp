/*
 * Plays small scripted runs through Run, and through Main for the command line, and checks the
 * exit code, the trace and the error text. The fixture gives each test its own scratch directory
 * and the small test content; RunScript writes a script there and runs it with the options the
 * test has set. A run's store stays in the data directory between calls of one test, which lets a
 * test read it back, or makes it remove the directory first. Several tests also check that a
 * refused run has written no store.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/DataDir.h"
#include "app/Runner.h"
#include "platform/store/StoredSettings.h"
#include "support/ScratchDir.h"

namespace sniper::app {
namespace {

namespace fs = std::filesystem;

class RunnerTest : public ::testing::Test {
protected:
    // A step of 0.05 plays 20 frames to the second, which keeps the runs short. The data directory
    // is merely named here and not created, so the tests can tell whether a run wrote to it.
    RunnerTest() {
        options.dataDir = dir / "data";
        options.contentDir = fs::path(SNIPER_TEST_DATA_DIR) / "runner/content";
        options.dt = 0.05;
    }

    // Replaces the script and empties both streams, but leaves the options and the data directory
    // as the last call left them.
    int RunScript(const std::string& script) {
        options.script = dir / "script.txt";
        std::ofstream(options.script) << script;
        out.str("");
        err.str("");
        return app::Run(options, out, err);
    }

    test::ScratchDir scratch{"sniper-runner"};
    // Refers to the path inside scratch, so scratch must be declared first and live as long.
    const fs::path& dir = scratch.Path();
    RunOptions options;
    std::ostringstream out, err;
};

TEST_F(RunnerTest, ATapReachesTheButtonAndAnUntilWaitsForItsReport) {
    options.format = TraceFormat::JsonLines;
    ASSERT_EQ(RunScript("wait 0.5\ntap HUD/Go\nuntil click within 1\n"), kRunOk) << err.str();
    const std::string trace = out.str();
    EXPECT_NE(trace.find(R"("event":"scene")"), std::string::npos) << trace;
    EXPECT_NE(trace.find(R"("event":"click")"), std::string::npos) << trace;
}

TEST_F(RunnerTest, ScriptFaultsStopTheRunWithTheirOwnExitCodes) {
    struct Case {
        const char* script;
        int code;
        const char* says;
    } cases[] = {
        {"tap HUD/Nowhere\n", kRunMissingObject, "line 1: no object"},
        {"wait 0.1\nuntil scene name=Elsewhere within 0.5\n", kRunUntilTimeout, "line 2: no \"scene\" event"},
        {"wait soon\n", kRunBadInput, "script.txt:1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunScript(c.script), c.code) << c.script;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

TEST_F(RunnerTest, TappingAHiddenButtonIsReportedAndTheRunGoesOn) {
    ASSERT_EQ(RunScript("tap HUD/Hidden\nwait 0.2\n"), kRunOk) << err.str();
    EXPECT_NE(out.str().find("took the input"), std::string::npos) << out.str();
    // The word must not occur anywhere in the trace, since the hidden button never receives the
    // tap.
    EXPECT_EQ(out.str().find("click"), std::string::npos);
}

TEST_F(RunnerTest, PrefsBeforeLaunchAreInTheStoreFileAfterTheRun) {
    ASSERT_EQ(RunScript("pref GameStates int 3\npref name string Ann Lee\nwait 0.1\n"), kRunOk) << err.str();
    // The file is opened anew after the run has returned, so this reads what reached the disk and
    // not what the run held in memory.
    auto store = StoredSettings::OpenFile(StoreFile(options.dataDir), [](const std::string&) {});
    EXPECT_EQ(store->GetInt("GameStates"), 3);
    EXPECT_EQ(store->GetString("name"), "Ann Lee");
}

TEST_F(RunnerTest, BadOptionsAreRefusedBeforeAnythingRuns) {
    // A mission is a known mode, a colon and a plain number from 1. Refused are a missing number,
    // 0, an unknown mode, trailing letters, spaces, a plus sign, and a number too large for an
    // int.
    for (const char* mission : {"campaign", "campaign:0", "space:1", "arcade:2x", "campaign: 3", "campaign:+3",
                                " campaign:3", "campaign:3 ", "campaign:99999999999"}) {
        options.mission = mission;
        EXPECT_EQ(app::Run(options, out, err), kRunBadInput) << mission;
    }
    // Cleared so that the next refusals are due to the date alone.
    options.mission.clear();
    // The shape must match digit for digit, so 2026-1-1 is refused for its missing zeros; 30
    // February has the right shape but is no day of the calendar.
    for (const char* now : {"tomorrow", "2026-13-01 10:00:00", "2026-01-01", " 2026-01-01 10:00:00", "2026-1-1 10:0:0",
                            "2026-02-30 10:00:00"}) {
        options.now = now;
        EXPECT_EQ(app::Run(options, out, err), kRunBadInput) << now;
        EXPECT_NE(err.str().find("--now"), std::string::npos);
    }
    options.now.clear();
    // A NaN is neither below nor above any limit, so a check written as two plain comparisons
    // would let it through; it needs a case of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // A frame step that becomes 0 as a float, or a length of play without end, would hang.
    struct Case {
        double dt;
        std::optional<double> forSeconds;
        int memoryMb;
        const char* says;
    } cases[] = {
        {0, {}, 0, "--dt"},      {1e-300, {}, 0, "--dt"},   {nan, {}, 0, "--dt"},   {inf, {}, 0, "--dt"},
        {2, {}, 0, "--dt"},      {0.05, nan, 0, "--for"},   {0.05, -5, 0, "--for"}, {0.05, inf, 0, "--for"},
        {0.05, 1e9, 0, "--for"}, {0.05, {}, -1, "--memory-mb"},
    };
    // Every option is set in each round, so nothing from the case before remains, and err is
    // emptied so that the text found belongs to this case.
    for (const auto& c : cases) {
        options.dt = c.dt;
        options.forSeconds = c.forSeconds;
        options.memoryMb = c.memoryMb;
        err.str("");
        EXPECT_EQ(app::Run(options, out, err), kRunBadInput) << c.says << " " << c.dt;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(StoreFile(options.dataDir))) << "nothing is written for a refused run";
}

TEST_F(RunnerTest, ScriptNumbersOutOfRangeStopTheRunBeforeItStarts) {
    // As a float, 1e39 is above the largest value, about 3.4e38, and 1e-50 would turn into 0. Both
    // are refused, not stored as something else.
    for (const char* script : {"pref sensitiveSlider float 1e39\n", "pref sensitiveSlider float 1e-50\n",
                               "wait inf\n", "until scene within nan\n"}) {
        EXPECT_EQ(RunScript(script), kRunBadInput) << script;
        EXPECT_NE(err.str().find("script.txt:1"), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(StoreFile(options.dataDir)));
}

TEST_F(RunnerTest, TheCommandLineRefusesNumbersThatWouldHangOrMisleadTheRun) {
    const std::string data = (dir / "data").string();
    const std::string content = options.contentDir.string();
    // Calls Main as the system would, with the program name first and the test's data directory at
    // the end. The argv pointers lead into the strings of line, so they are taken after the last
    // insertion, which could move the strings.
    const auto main = [&](std::vector<std::string> line) {
        line.insert(line.begin(), "sniper");
        line.insert(line.end(), {"--data-dir", data, "--trace", ""});
        std::vector<char*> argv;
        for (auto& a : line) argv.push_back(a.data());
        return app::Main(static_cast<int>(argv.size()), argv.data());
    };
    // The seed 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number
    // holds; wrapping it would quietly give seed 0.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"play", "--headless", "--for", "nan"}, {"run", "--for", "-5"}, {"run", "--for", "inf"}, {"run", "--dt", "1e-300"},
             // Numbers typed loosely are refused too, not read as something near them.
             {"run", "--seed", " 5"}, {"run", "--seed", "-1"}, {"run", "--seed", "18446744073709551616"},
             {"run", "--dt", " 0.1"}, {"run", "--for", " 1"}, {"run", "--memory-mb", "+512"},
             {"run", "--free-memory-mb", " 512"}, {"run", "--ads", "fill= 1"}, {"run", "--mission", "campaign: 3"},
             {"play", "--headless", "--size", " 800x600"}, {"play", "--headless", "--size", "800x+600"},
             // No device has no memory.
             {"run", "--memory-mb", "0"}, {"run", "--free-memory-mb", "0"}}) {
        EXPECT_EQ(main(args), kRunBadInput) << args[0] << " " << args[1] << " '" << args.back() << "'";
    }
    {
        // The refusal names the range the flag takes.
        std::ostringstream said;
        // Main writes its refusal to std::cerr, so the stream is pointed at a string for this
        // call. The old buffer is put back before said goes out of scope, as std::cerr would
        // otherwise write into a destroyed buffer.
        std::streambuf* const console = std::cerr.rdbuf(said.rdbuf());
        main({"run", "--memory-mb", "0"});
        std::cerr.rdbuf(console);
        EXPECT_NE(said.str().find("'0' is not a whole number from 1 to 1048576"), std::string::npos) << said.str();
    }
    // Has to come before the plain run below, which is allowed to write a store.
    EXPECT_FALSE(fs::exists(StoreFile(options.dataDir)));
    // The same numbers written plainly play.
    EXPECT_EQ(main({"run", "--content", content, "--seed", "5", "--dt", "0.05", "--for", "0.1", "--memory-mb", "512",
                    "--free-memory-mb", "512", "--ads", "fill=1,load=2"}),
              kRunOk);
}

TEST_F(RunnerTest, TheSameSeedAndScriptGiveTheSameTrace) {
    options.format = TraceFormat::JsonLines;
    const char* script = "wait 0.3\ntap HUD/Go\nwait 0.3\n";
    ASSERT_EQ(RunScript(script), kRunOk);
    const std::string first = out.str();
    // The first run left its store here, and a second one starting from those values would not
    // begin in the same state.
    fs::remove_all(options.dataDir);
    ASSERT_EQ(RunScript(script), kRunOk);
    EXPECT_EQ(out.str(), first);
}

}  // namespace
}  // namespace sniper::app
