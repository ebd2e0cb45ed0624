// What an analytics event costs the frame that sends it: the level-complete event (five
// parameters) to the engine service, with its journal on disk and without one. The line is
// made on the main thread; the journal's own thread writes it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/analytics/EngineAnalytics.h"
#include "platform/engine/Engine.h"

namespace sniper {
namespace {

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sniper-analytics-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

const AnalyticsParams kComplete{{"level_index", 4},        {"total_gun_purchased", 3},
                                {"total_Time_Taken", 57},  {"total_level_failed", 2},
                                {"total_bullets_fired", 6}};

// A burst of events (far more than a mission sends in a frame), then the journal catches
// up untimed, so no line finds the writer's queue full.
constexpr int kBurst = 100;

void SendLevelComplete(benchmark::State& state, bool journal) {
    const std::filesystem::path dir = journal ? MakeTempDir() : std::filesystem::path();
    {
        Engine engine;
        auto& service = engine.AddService(std::make_unique<EngineAnalytics>(dir));
        for (auto _ : state) {
            for (int i = 0; i < kBurst; ++i)
                benchmark::DoNotOptimize(service.CustomEvent("Level_Complete_4_campaign", kComplete));
            state.PauseTiming();
            service.FlushJournal();
            state.ResumeTiming();
        }
        state.counters["dropped_lines"] = static_cast<double>(service.journalDroppedCount());
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
    if (journal) std::filesystem::remove_all(dir);
}

void BM_LevelCompleteEventWithJournal(benchmark::State& state) { SendLevelComplete(state, true); }
void BM_LevelCompleteEventWithoutJournal(benchmark::State& state) { SendLevelComplete(state, false); }

BENCHMARK(BM_LevelCompleteEventWithJournal);
BENCHMARK(BM_LevelCompleteEventWithoutJournal);

}  // namespace
}  // namespace sniper
