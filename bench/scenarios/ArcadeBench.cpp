// The automatic player through the fourteen arcade missions, against the game time it plays.
//
// Budget: at least 500 times faster than real time (the counter "x_realtime": simulated
// seconds per wall second). Each mission is played from a fresh store for 30 simulated
// seconds: the briefing, the play within its rule, the bullet camera and the complete panel
// (the slowest, the score goal of mission 6, is won about 22 s in).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Runner.h"

namespace sniper {
namespace {

namespace fs = std::filesystem;

constexpr int kArcadeMissions = 14;
constexpr double kSecondsPerMission = 30;

fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "sniper-arcade-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_AutoPlayerArcade(benchmark::State& state) {
    const fs::path dir = MakeTempDir();
    double simulated = 0;
    std::ostringstream out, err;
    for (auto _ : state) {
        for (int n = 1; n <= kArcadeMissions; ++n) {
            app::RunOptions options;
            options.dataDir = dir / std::to_string(n);
            options.mission = "arcade:" + std::to_string(n);
            options.autoPlayer = true;
            options.trace = "";
            options.forSeconds = kSecondsPerMission;
            state.PauseTiming();
            fs::remove_all(options.dataDir);
            state.ResumeTiming();
            if (app::Run(options, out, err) != app::kRunOk) {
                state.SkipWithError(err.str().c_str());
                return;
            }
            simulated += kSecondsPerMission;
        }
    }
    fs::remove_all(dir);
    state.counters["missions"] = kArcadeMissions;
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoPlayerArcade)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sniper
