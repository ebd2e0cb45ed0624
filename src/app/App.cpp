#include "app/App.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/PrefsCommand.h"
#include "app/Runner.h"
#include "platform/engine/Engine.h"

namespace sniper::app {

namespace {

void AddRunOptions(CLI::App& cmd, RunOptions& o, std::string& format, double& forSeconds) {
    cmd.add_option("--data-dir", o.dataDir, "Where the store and logs live (default: the user's data directory)");
    cmd.add_option("--content", o.contentDir, "The content directory (default: the one built with)");
    cmd.add_option("--seed", o.seed, "Seed of the random generator");
    cmd.add_option("--dt", o.dt, "Frame step in seconds");
    cmd.add_option("--for", forSeconds, "Seconds of simulated time to play");
    cmd.add_option("--trace", o.trace, "Trace file, - for standard output");
    cmd.add_option("--format", format, "Trace format")->check(CLI::IsMember({"text", "jsonl"}));
    cmd.add_option("--memory-mb", o.memoryMb, "Simulated total memory in MB")->check(CLI::PositiveNumber);
    cmd.add_flag("--offline", o.offline, "No network");
    cmd.add_option("--mission", o.mission, "Start straight in mission MODE:N (campaign, arcade, brave, zombie)");
    cmd.add_option("--now", o.now, "The local date and time the device's calendar reads at launch, \"YYYY-MM-DD HH:MM:SS\"");
}

/// Loads every scene, template and checked content file; prints each error.
int ContentCheck(const std::string& contentDir) {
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
    root.require_subcommand(1);
    int exitCode = 0;

    RunOptions run;
    std::string runFormat = "text";
    double runFor = -1;
    auto* runCmd = root.add_subcommand("run", "Play headless from a script, printing the trace");
    AddRunOptions(*runCmd, run, runFormat, runFor);
    runCmd->add_option("--script", run.script, "The script to play")->check(CLI::ExistingFile);
    runCmd->add_flag("--auto", run.autoPlayer, "The automatic player takes the controls");
    runCmd->callback([&] {
        run.format = runFormat == "jsonl" ? TraceFormat::JsonLines : TraceFormat::Text;
        if (runFor >= 0) run.forSeconds = runFor;
        exitCode = Run(run, std::cout, std::cerr);
    });

    // Without a display (or without the desktop client in this build) playing is the
    // headless run with the automatic player and a readable trace.
    RunOptions play;
    std::string playFormat = "text";
    double playFor = 120;
    auto* playCmd = root.add_subcommand("play", "Play the game");
    AddRunOptions(*playCmd, play, playFormat, playFor);
    playCmd->callback([&] {
        play.format = playFormat == "jsonl" ? TraceFormat::JsonLines : TraceFormat::Text;
        play.forSeconds = playFor;
        play.autoPlayer = true;
        exitCode = Run(play, std::cout, std::cerr);
    });

    AddPrefsCommand(root, exitCode);

    std::string contentDir;
    auto* contentCmd = root.add_subcommand("content", "Content tools");
    contentCmd->require_subcommand(1);
    auto* checkCmd = contentCmd->add_subcommand("check", "Load every content file and report every error");
    checkCmd->add_option("--content", contentDir, "The content directory (default: the one built with)");
    checkCmd->callback([&] { exitCode = ContentCheck(contentDir); });

    try {
        root.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = root.exit(e);
        return code == 0 ? 0 : kRunBadInput;
    }
    return exitCode;
}

}  // namespace sniper::app
