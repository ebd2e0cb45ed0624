// The automatic player through the seven brave-heart missions, each from a fresh store, for
// 40 simulated seconds a mission with no trace output (briefing, play, the escorts' cut
// scenes and the helicopter ending, the complete panel, Next).
//
// Budget: at least 500 times faster than real time (the counter "x_realtime": simulated
// seconds per wall second).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Runner.h"

namespace sniper {
namespace {

namespace fs = std::filesystem;

constexpr int kBraveMissions = 7;
constexpr double kSecondsPerMission = 40;

void BM_AutoPlayerBraveHeart(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "sniper-brave-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    const fs::path dir = pattern;
    double simulated = 0;
    std::ostringstream out, err;
    for (auto _ : state) {
        for (int n = 1; n <= kBraveMissions; ++n) {
            app::RunOptions options;
            options.dataDir = dir / std::to_string(n);
            options.mission = "brave:" + std::to_string(n);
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
    state.counters["missions"] = kBraveMissions;
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoPlayerBraveHeart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sniper
