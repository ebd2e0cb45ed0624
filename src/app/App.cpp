/*
 * Turns the command line into one of the program's commands and its outcome into the process exit
 * code. Main declares an options object for each command, binds the flags to it and gives the
 * command a callback. The callbacks run inside root.parse, check what the parser could not, start
 * the work and leave their result in exitCode. The play and shot commands also get a frame driver
 * from Front(), which may have none to offer. A parse error never reaches the work and is mapped
 * to one code.
 */
#include "app/App.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/ContentBake.h"
#include "app/FlagNumbers.h"
#include "app/FrontEnds.h"
#include "app/PrefsCommand.h"
#include "app/Runner.h"
#include "platform/engine/Engine.h"

namespace sniper::app {

namespace {

// Shared by run, play and shot. The parser keeps references to these arguments, so they must live
// until parsing is over. The format and the length come back apart from the options because the
// callbacks still convert them, and an unset length has its own meaning in each command.
void AddRunOptions(CLI::App& cmd, RunOptions& o, std::string& format, std::optional<double>& forSeconds) {
    cmd.add_option("--data-dir", o.dataDir, "Where the store and logs live (default: the user's data directory)");
    cmd.add_option("--content", o.contentDir, "The content directory (default: the one built with)");
    cmd.add_option("--seed", o.seed, "Seed of the random generator")->check(WholeNumber(UINT64_MAX));
    cmd.add_option("--dt", o.dt, "Frame step in seconds")->check(PlainNumber());
    cmd.add_option("--for", forSeconds, "Seconds of simulated time to play")->check(PlainNumber());
    cmd.add_option("--trace", o.trace, "Trace file, - for standard output");
    cmd.add_option("--format", format, "Trace format")->check(CLI::IsMember({"text", "jsonl"}));
    cmd.add_option("--memory-mb", o.memoryMb, "Simulated total memory in MB")
        ->check(WholeNumber(kMaxMemoryMb, 1));
    cmd.add_option("--free-memory-mb", o.freeMemoryMb, "Simulated available memory in MB (the ad rules read it)")
        ->check(WholeNumber(kMaxMemoryMb, 1));
    cmd.add_flag("--offline", o.offline, "No network");
    cmd.add_option("--ads", o.ads, "Simulated ad network: fill=0..1,load=S,fail=0..1,play=S,viewer=watch|close|fail");
    cmd.add_option("--mission", o.mission, "Start straight in mission MODE:N (campaign, arcade, brave, zombie)");
    cmd.add_option("--now", o.now, "The local date and time the device's calendar reads at launch, \"YYYY-MM-DD HH:MM:SS\"");
}

/// How long a window plays when no --for is given: until the player closes it (at most
/// the longest run, a day).
constexpr double kPlayUntilClosed = kMaxRunSeconds;

/// Reads "WxH" with each side from 64 to 8192 pixels, written in digits.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // The split is at the first x: "1280x720" gives "1280" and "720", while "1280x720x2" leaves
    // "720x2", which is not a number.
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    constexpr std::uint64_t kLargest = 8192;
    // Checking the digits and the upper limit first keeps std::stoi from throwing on text or on a
    // number too large for an int.
    if (!IsWholeNumber(w, kLargest) || !IsWholeNumber(h, kLargest)) return false;
    width = std::stoi(w);
    height = std::stoi(h);
    // The sides are already written when this fails, as with "32x32", so a caller must not use
    // them after false.
    return width >= 64 && height >= 64;
}

/// Loads every scene, template and checked content file; prints each error.
int ContentCheck(const std::string& contentDir) {
    // The engine is built here only for its content; no frame is played. An empty directory name
    // stands for the one built in.
    EngineOptions options;
    options.contentDir = contentDir.empty() ? std::string(SNIPER_CONTENT_DIR) : contentDir;
    Engine engine(std::move(options));
    const auto errors = engine.content().CheckAll();
    for (const auto& e : errors) std::cerr << e.ToString() << '\n';
    if (errors.empty()) {
        std::cout << "content: no errors\n";
        return 0;
    }
    std::cerr << "content: " << errors.size() << (errors.size() == 1 ? " error\n" : " errors\n");
    return 1;
}

}  // namespace

int Main(int argc, char** argv) {
    CLI::App root{"The sniper game"};
    // Exactly one command is needed; a bare call is a parse error and ends in kRunBadInput.
    root.require_subcommand(1);
    // The callbacks capture this and the option objects by reference, so they are all declared in
    // Main, ahead of the parse that runs the callbacks.
    int exitCode = 0;

    RunOptions run;
    std::string runFormat = "text";
    std::optional<double> runFor;
    auto* runCmd = root.add_subcommand("run", "Play headless from a script, printing the trace");
    AddRunOptions(*runCmd, run, runFormat, runFor);
    runCmd->add_option("--script", run.script, "The script to play")->check(CLI::ExistingFile);
    runCmd->add_flag("--auto", run.autoPlayer, "The automatic player takes the controls");
    runCmd->add_flag("--career", run.career, "The automatic player plays mission after mission through the menu");
    runCmd->callback([&] {
        run.format = runFormat == "jsonl" ? TraceFormat::JsonLines : TraceFormat::Text;
        // Left unset when --for is absent, unlike in play, which fills in a length of its own.
        run.forSeconds = runFor;
        exitCode = Run(run, std::cout, std::cerr);
    });

    // Where a display exists playing opens the game's window for a person, until it is
    // closed (or for --for seconds). Without one (or without the desktop client in this
    // build) it is the headless run with the automatic player and a readable trace.
    RunOptions play;
    std::string playFormat = "text";
    std::optional<double> playFor;  // unset: until the window closes, or 120 s headless
    WindowRequest window;
    std::string windowSize;
    bool headless = false;
    auto* playCmd = root.add_subcommand("play", "Play the game");
    AddRunOptions(*playCmd, play, playFormat, playFor);
    playCmd->add_option("--script", play.script, "A script to play in the window")->check(CLI::ExistingFile);
    playCmd->add_flag("--auto", play.autoPlayer, "The automatic player takes the controls (always so headless)");
    playCmd->add_option("--size", windowSize, "Window size WxH (default 1280x720)");
    playCmd->add_flag("--invert-look", window.invertLook, "Moving the mouse up looks down");
    playCmd->add_flag("--headless", headless, "Play headless even where a display exists");
    playCmd->callback([&] {
        play.format = playFormat == "jsonl" ? TraceFormat::JsonLines : TraceFormat::Text;
        // An empty text means --size was not given, and the window request keeps its own default
        // size.
        if (!windowSize.empty() && !ParseSize(windowSize, window.width, window.height)) {
            std::cerr << "sniper play: --size takes WxH, each from 64 to 8192\n";
            exitCode = kRunBadInput;
            return;
        }
        // play.driver is a bare pointer, so this owner has to stay in scope until Run returns.
        std::unique_ptr<FrameDriver> driver;
        // The order matters: both hooks are tested for being set before either is called. If the
        // window hook returns no driver, play falls through to the headless branch.
        if (!headless && Front().window && Front().displayAvailable && Front().displayAvailable())
            driver = Front().window(window);
        if (driver) {
            play.driver = driver.get();
            play.forSeconds = playFor ? *playFor : kPlayUntilClosed;
        } else {
            // With --for 30 the headless run lasts 30 seconds, without it 120.
            play.forSeconds = playFor ? *playFor : 120;
            play.autoPlayer = true;
            play.career = true;  // headless, the automatic player plays on through the menu
        }
        exitCode = Run(play, std::cout, std::cerr);
    });

    // One frame of a scripted run, drawn as the window would show it, to a picture.
    RunOptions shot;
    std::string shotFormat = "text";
    std::optional<double> shotFor;  // taken for the run options; --at sets the length
    // A placeholder outside the accepted range; --at is required, so a parsed command replaces it.
    double shotAt = -1;
    PictureRequest picture;
    std::string shotSize;
    auto* shotCmd = root.add_subcommand("shot", "Draw one frame of a run to a PNG picture");
    AddRunOptions(*shotCmd, shot, shotFormat, shotFor);
    shotCmd->add_option("--script", shot.script, "The script to play up to the picture")->check(CLI::ExistingFile);
    shotCmd->add_flag("--auto", shot.autoPlayer, "The automatic player takes the controls");
    shotCmd->add_option("--at", shotAt, "Seconds of play before the picture")->required()->check(PlainNumber());
    shotCmd->add_option("--out", picture.out, "The PNG file to write")->required();
    shotCmd->add_option("--size", shotSize, "Picture size WxH (default 1280x720)");
    shotCmd->callback([&] {
        shot.format = shotFormat == "jsonl" ? TraceFormat::JsonLines : TraceFormat::Text;
        // Only text to standard output is silenced; a trace to a named file, or in jsonl, is kept.
        if (shotFormat == "text" && shot.trace == "-") shot.trace = "";  // quiet unless asked
        // The finite test is needed for NaN, which is neither below 0 nor above 3600 and would
        // pass the two comparisons.
        if (!std::isfinite(shotAt) || shotAt < 0 || shotAt > 3600) {
            std::cerr << "sniper shot: --at takes seconds from 0 to 3600\n";
            exitCode = kRunBadInput;
            return;
        }
        if (!shotSize.empty() && !ParseSize(shotSize, picture.width, picture.height)) {
            std::cerr << "sniper shot: --size takes WxH, each from 64 to 8192\n";
            exitCode = kRunBadInput;
            return;
        }
        // Tested after the arguments, so a bad time or size is reported as such even where no
        // picture can be drawn.
        if (!Front().picture) {
            std::cerr << "sniper shot: this build has no desktop client to draw with\n";
            exitCode = kRunBadInput;
            return;
        }
        auto driver = Front().picture(picture);
        shot.driver = driver.get();
        // The run is exactly as long as the time asked for with --at; a --for value plays no part.
        shot.forSeconds = shotAt;
        exitCode = Run(shot, std::cout, std::cerr);
    });

    // The prefs command is handed the same exitCode, so Main returns its result like the others.
    AddPrefsCommand(root, exitCode);

    std::string contentDir;
    auto* contentCmd = root.add_subcommand("content", "Content tools");
    // As at the root, "content" alone is a parse error; check or bake must follow.
    contentCmd->require_subcommand(1);
    auto* checkCmd = contentCmd->add_subcommand("check", "Load every content file and report every error");
    checkCmd->add_option("--content", contentDir, "The content directory (default: the one built with)");
    checkCmd->callback([&] { exitCode = ContentCheck(contentDir); });
    BakeOptions bake;
    auto* bakeCmd = contentCmd->add_subcommand(
        "bake", "Prepare the parsed content and every mission's navigation tiles to ship beside the content");
    bakeCmd->add_option("--content", bake.contentDir, "The content directory (default: the one built with)");
    bakeCmd->add_option("--out", bake.out, "Where to write them (default: where this build reads them)");
    bakeCmd->add_option("--mission", bake.missions, "Only these missions' tiles, MODE:N (default: every mission)");
    bakeCmd->add_option("--jobs", bake.jobs, "Missions played at once (default: the cores, at most 4)")
        ->check(WholeNumber(64, 1));
    // Like Run, the bake takes its output streams from here and its return value becomes the exit
    // code.
    bakeCmd->callback([&] { exitCode = BakeContent(bake, std::cout, std::cerr); });

    try {
        root.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError. root.exit prints the help or the error
        // message and returns 0 for help; other codes are folded into kRunBadInput, so callers see
        // one code for any bad command line.
        const int code = root.exit(e);
        return code == 0 ? 0 : kRunBadInput;
    }
    return exitCode;
}

}  // namespace sniper::app
