/*
 * Sets up and runs missions for the benchmarks in two ways. One hands back an engine with a
 * mission already started, so that the caller steps and times the frames itself. The other sends
 * whole missions through app::Run and reports their combined speed, keeping its files in a
 * temporary folder that it removes at the end.
 */
#include "AutoPlayerRuns.h"

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <sstream>

#include <time.h>

#include "app/GameHooks.h"
#include "app/Runner.h"
#include "app/Services.h"
#include "platform/engine/Engine.h"

namespace sniper::bench {

namespace fs = std::filesystem;

namespace {

fs::path MakeTempDir(const std::string& mode) {
    // mkdtemp overwrites the six X's in place, so it needs a mutable string, which then holds the
    // real folder name.
    std::string pattern = (fs::temp_directory_path() / ("sniper-" + mode + "-bench-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

}  // namespace

std::unique_ptr<Engine> MakeMissionEngine() {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    options.traceStoreWrites = false;
    auto engine = std::make_unique<Engine>(std::move(options));
    app::InstallPlatformServices(*engine, app::ServiceOptions{});
    return engine;
}

std::unique_ptr<Engine> StartMission(const std::string& mode, int number, bool autoPlayer, std::string& error) {
    std::unique_ptr<Engine> engine = MakeMissionEngine();
    if (!app::Hooks().startMission(*engine, mode, number, error)) return nullptr;
    if (autoPlayer) app::Hooks().setAutoPlayer(*engine, true);
    return engine;
}

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

std::vector<int> FirstMissions(int count) {
    // A count of 3 gives 1, 2, 3; it must not be negative, as the cast would make it huge.
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

void PlayMissionsWithAutoPlayer(benchmark::State& state, const std::string& mode, const std::vector<int>& numbers,
                                double secondsPerMission) {
    if (numbers.empty()) {
        state.SkipWithError(("the content has no such " + mode + " missions").c_str());
        return;
    }
    const fs::path dir = MakeTempDir(mode);
    double simulated = 0;
    std::ostringstream out, err;
    for (auto _ : state) {
        for (int n : numbers) {
            app::RunOptions options;
            options.dataDir = dir / std::to_string(n);
            options.mission = mode + ":" + std::to_string(n);
            options.autoPlayer = true;
            options.trace = "";
            options.forSeconds = secondsPerMission;
            // Iterations reuse a mission's folder, so it is emptied first, with the clock paused
            // to keep the deletion out of the result.
            state.PauseTiming();
            fs::remove_all(options.dataDir);
            state.ResumeTiming();
            if (app::Run(options, out, err) != app::kRunOk) {
                state.SkipWithError(err.str().c_str());
                fs::remove_all(dir);
                return;
            }
            simulated += secondsPerMission;
        }
    }
    fs::remove_all(dir);
    state.counters["missions"] = static_cast<double>(numbers.size());
    // kIsRate divides by elapsed time: 14 missions of 30 s make 420 simulated seconds, so one
    // iteration taking 0.5 s reads 840.
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

}  // namespace sniper::bench
