// Cost of the store's per-frame commit and of reads, on a file in a temporary directory.

#include "platform/store/StoredSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace sniper {
namespace {

// A temporary directory for one benchmark, removed afterwards.
std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sniper-store-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// A store holding about as many keys as a long-played game.
std::unique_ptr<StoredSettings> PlayedStore(const std::filesystem::path& file) {
    auto store = StoredSettings::OpenFile(file);
    for (int i = 0; i < 28; ++i) store->SetInt(ComposedKey("gun", i), i % 2);
    for (int i = 0; i < 28; ++i) store->SetInt(ComposedKey("upgrade_value", i), i % 7);
    for (int i = 0; i < 200; ++i) store->SetInt(ComposedKey("misc", i), i);
    store->SetString("GameStartTime", "2024-01-02 03:04:05");
    store->SetFloat("sensitiveSlider", 0.75f);
    store->Commit();
    return store;
}

// One frame's writes: ten keys (a mission end: scores, coins, progress).
void WriteTenKeys(StoredSettings& store, int frame) {
    for (int i = 0; i < 8; ++i) store.SetInt(ComposedKey("misc", (frame * 8 + i) % 200), frame);
    store.SetFloat("sensitiveSlider", static_cast<float>(frame) * 0.001f);
    store.SetString("GameStartTime", "2024-01-02 03:04:05");
}

// Ten writes and the commit, frame after frame with no time between them, or with a gap of
// `range(0)` microseconds as the rest of a frame would leave. Reports the slowest frame and
// how many took over a millisecond: those are the commits that crossed SQLite's automatic
// checkpoint, which syncs the log and the database file.
void BM_FrameCommitOf10Writes(benchmark::State& state) {
    const auto dir = MakeTempDir();
    auto store = PlayedStore(dir / "settings.db");
    const auto gap = std::chrono::microseconds(state.range(0));
    int frame = 0;
    double slowest = 0;
    int over1ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WriteTenKeys(*store, frame++);
        if (!store->Commit()) state.SkipWithError("commit failed");
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
        over1ms += took.count() > 1000.0;
        if (gap.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(gap);
            state.ResumeTiming();
        }
    }
    state.counters["slowest_us"] = slowest;
    state.counters["frames_over_1ms"] = over1ms;
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameCommitOf10Writes)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameCommitOf10Writes)->Arg(2000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A frame that writes nothing: the engine still calls Commit.
void BM_EmptyCommit(benchmark::State& state) {
    const auto dir = MakeTempDir();
    auto store = PlayedStore(dir / "settings.db");
    for (auto _ : state) benchmark::DoNotOptimize(store->Commit());
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EmptyCommit);

void BM_ReadInt(benchmark::State& state) {
    const auto dir = MakeTempDir();
    auto store = PlayedStore(dir / "settings.db");
    const std::string key = "upgrade_value17";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadInt);

// Composing the key is part of most reads in the game ("gun" + index).
void BM_ReadComposedKey(benchmark::State& state) {
    const auto dir = MakeTempDir();
    auto store = PlayedStore(dir / "settings.db");
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(ComposedKey("gun", i++ % 28)));
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadComposedKey);

void BM_ReadString(benchmark::State& state) {
    const auto dir = MakeTempDir();
    auto store = PlayedStore(dir / "settings.db");
    const std::string key = "GameStartTime";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString(key));
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadString);

// Launch: opening, checking and reading a played store.
void BM_OpenPlayedStore(benchmark::State& state) {
    const auto dir = MakeTempDir();
    PlayedStore(dir / "settings.db");
    for (auto _ : state) benchmark::DoNotOptimize(StoredSettings::OpenFile(dir / "settings.db"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenPlayedStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper
