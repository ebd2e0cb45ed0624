// The frames of one mission as the runner plays it with the automatic player: the mission
// start (its scene load and the store's keys), the first frame (the briefing puts the
// mission in), the worst frame of play (and of play after the first frame) and the worst
// frame that loads a scene (the menu after Next) in 40 simulated seconds. `BM_CampaignMissionFrames` plays the campaign;
// `BM_ModeMissionFrames` the first argument's mode (0 arcade, 1 brave heart, 2 zombie).
//
// range(1) 0 plays it as a brand-new install meets it (an empty data directory, the
// content's trees and tiles as baked beside it); 1 plays the mission once untimed first,
// as a campaign played in one program meets it the second time (its content parsed, its
// navigation mesh built); 2 the same, then forgets what the process holds, as a new run on
// a data directory that played the mission before meets it (its navigation tiles in the
// directory, its content unparsed); 3 as 0 without the baked content (everything parsed
// and built while the player waits).
//
// Budgets, on one core (run it under `taskset -c 0`): no frame over 2 ms, the first one
// included, and the mission start under 10 ms. Frames are timed in the process's CPU time
// (all its threads): on one core that is the wall time the frame takes, without the time
// other programs on a shared machine take the core away.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/DataDir.h"
#include "app/GameHooks.h"
#include "app/Services.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavTileCache.h"
#include "platform/scene/ParsedContentCache.h"
#include "platform/store/StoredSettings.h"

namespace sniper {
namespace {

namespace fs = std::filesystem;
// The process's CPU time, all threads.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec ts{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

constexpr double kSeconds = 40;
constexpr float kDt = 1.0f / 60;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "sniper-frames-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

struct MissionFrames {
    double startMs = 0;
    double firstMs = 0;
    double worstMs = 0;  ///< of play: frames that load no scene
    int worstFrame = 0;
    double worstLoadMs = 0;  ///< frames that load a scene
    double worstLaterMs = 0;  ///< of play after the first frame
    double totalMs = 0;
    int frames = 0;
};

// An engine as `sniper run` makes it on `dataDir`, its content caches taken up anew,
// counting the scenes it loads.
struct RunEngine {
    std::unique_ptr<Engine> engine;
    int scenesLoaded = 0;

    RunEngine(const RunEngine&) = delete;
    RunEngine(const fs::path& dataDir, bool baked) {
        EngineOptions engineOptions;
        engineOptions.contentDir = SNIPER_CONTENT_DIR;
        engineOptions.seed = 1;
        engineOptions.store = StoredSettings::OpenFile(app::StoreFile(dataDir), [](const std::string&) {});
        app::ServiceOptions services;
        services.dataDir = dataDir;
        services.headless = true;
        if (!baked) services.bakedDir = fs::path();
        app::UseContentCaches(services);
        engine = std::make_unique<Engine>(std::move(engineOptions));
        app::InstallPlatformServices(*engine, services);
        engine->trace().AddSink([this](const TraceEvent& e) {
            if (e.kind == "scene") ++scenesLoaded;
        });
    }
};

// A fresh store in `dataDir`; the content trees and navigation tiles the directory keeps stay.
void ForgetStore(const fs::path& dataDir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        if (entry.path().filename() != "navmesh-cache" && entry.path().filename() != "content-cache")
            fs::remove_all(entry.path());
    fs::create_directories(dataDir);
}

// The process forgets the content trees and navigation tiles it holds, as a new process
// on the same data directory would start.
void ForgetProcessCaches() {
    ParsedContentCache::Clear();
    ParsedContentCache::UseDirectory({});  // the next run takes it up as it starts
    NavTileCache::Clear();
    NavTileCache::UseDirectory({});
}

// One whole run of mission `number` of `mode` from a fresh store, as `sniper run --mission
// MODE:N --auto` plays it.
bool PlayMission(const char* mode, int number, const fs::path& dataDir, bool baked, MissionFrames& out,
                 std::string& error) {
    ForgetStore(dataDir);
    RunEngine run(dataDir, baked);
    Engine& engine = *run.engine;
    const auto start = Clock::now();
    if (!app::Hooks().startMission(engine, mode, number, error)) return false;
    out.startMs = Ms(Clock::now() - start);
    app::Hooks().setAutoPlayer(engine, true);
    const int frames = static_cast<int>(kSeconds / kDt);
    for (int f = 0; f < frames; ++f) {
        const int loadedBefore = run.scenesLoaded;
        const auto t0 = Clock::now();
        engine.Frame(kDt);
        const double ms = Ms(Clock::now() - t0);
        if (f == 0) out.firstMs = ms;
        if (run.scenesLoaded != loadedBefore) {
            out.worstLoadMs = std::max(out.worstLoadMs, ms);
        } else {
            if (f > 0) out.worstLaterMs = std::max(out.worstLaterMs, ms);
            if (ms > out.worstMs) {
                out.worstMs = ms;
                out.worstFrame = f;
            }
        }
        out.totalMs += ms;
        if (engine.quitRequested()) break;
    }
    out.frames = frames;
    return true;
}

void PlayMissionFrames(benchmark::State& state, const char* mode, int number, std::int64_t how) {
    const fs::path dir = MakeTempDir();
    if (how == 1 || how == 2) {
        MissionFrames ignored;
        std::string error;
        if (!PlayMission(mode, number, dir / "data", true, ignored, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (how == 2) ForgetProcessCaches();
    }
    MissionFrames worst;  // the slowest of the iterations, figure by figure (the first run in
                          // a process is the cold one: run one mission a process for it)
    for (auto _ : state) {
        MissionFrames m;
        std::string error;
        if (!PlayMission(mode, number, dir / "data", how != 3, m, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        worst.startMs = std::max(worst.startMs, m.startMs);
        worst.firstMs = std::max(worst.firstMs, m.firstMs);
        worst.worstLoadMs = std::max(worst.worstLoadMs, m.worstLoadMs);
        worst.worstLaterMs = std::max(worst.worstLaterMs, m.worstLaterMs);
        if (m.worstMs > worst.worstMs) {
            worst.worstMs = m.worstMs;
            worst.worstFrame = m.worstFrame;
        }
        worst.totalMs = m.totalMs;
        worst.frames = m.frames;
    }
    fs::remove_all(dir);
    state.counters["start_ms"] = worst.startMs;
    state.counters["first_frame_ms"] = worst.firstMs;
    state.counters["worst_frame_ms"] = worst.worstMs;
    state.counters["worst_at"] = worst.worstFrame;
    state.counters["worst_load_ms"] = worst.worstLoadMs;
    state.counters["worst_later_ms"] = worst.worstLaterMs;
    state.counters["mean_frame_ms"] = worst.frames ? worst.totalMs / worst.frames : 0;
}

void BM_CampaignMissionFrames(benchmark::State& state) {
    PlayMissionFrames(state, "campaign", static_cast<int>(state.range(0)), state.range(1));
}
BENCHMARK(BM_CampaignMissionFrames)->ArgsProduct({benchmark::CreateDenseRange(1, 35, 1), {0, 1, 2, 3}})->Iterations(1)->Unit(benchmark::kMillisecond);

// The start and first frame of a mission on an empty data directory with the baked
// content, again and again in one process, its content trees and navigation tiles read
// anew each time: the medians and the worst of the mission start ("start_ms",
// "start_worst_ms") and of its first frame ("first_frame_ms", "first_worst_ms"). Steadier
// than one run a process, but the process keeps what it made of the trees (animator
// graphs, the gun catalogue) and its code is warm: a brand-new process pays more
// (`BM_CampaignMissionFrames/N/0`, `mission_frames.sh`).
void BM_MissionStarts(benchmark::State& state) {
    static constexpr const char* kModes[] = {"campaign", "arcade", "brave", "zombie"};
    const char* mode = kModes[state.range(0)];
    const int number = static_cast<int>(state.range(1));
    const fs::path dir = MakeTempDir();
    std::vector<double> starts, firsts;
    for (auto _ : state) {
        ForgetStore(dir / "data");
        fs::remove_all(dir / "data" / "navmesh-cache");
        fs::remove_all(dir / "data" / "content-cache");
        ForgetProcessCaches();
        RunEngine run(dir / "data", true);
        std::string error;
        const auto start = Clock::now();
        if (!app::Hooks().startMission(*run.engine, mode, number, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        starts.push_back(Ms(Clock::now() - start));
        app::Hooks().setAutoPlayer(*run.engine, true);
        const auto t0 = Clock::now();
        run.engine->Frame(kDt);
        firsts.push_back(Ms(Clock::now() - t0));
    }
    fs::remove_all(dir);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    auto worst = [](const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); };
    state.counters["start_ms"] = median(starts);
    state.counters["start_worst_ms"] = worst(starts);
    state.counters["first_frame_ms"] = median(firsts);
    state.counters["first_worst_ms"] = worst(firsts);
}
BENCHMARK(BM_MissionStarts)
    ->ArgsProduct({{0}, benchmark::CreateDenseRange(1, 35, 1)})
    ->ArgsProduct({{1}, benchmark::CreateDenseRange(1, 14, 1)})
    ->ArgsProduct({{2}, benchmark::CreateDenseRange(1, 7, 1)})
    ->Args({3, 1})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// A brand-new install launched as a player meets it, the automatic player walking the
// career from the splash (the tutorial, the menu, the first campaign missions) for 120
// simulated seconds: the first scene's load (start_ms), the worst frame that loads a scene,
// the worst first frame of a loaded scene and the worst frame of play.
void BM_LaunchCareerFrames(benchmark::State& state) {
    const fs::path dir = MakeTempDir();
    double startMs = 0, worstLoadMs = 0, worstFirstMs = 0, worstMs = 0;
    int worstAt = 0;
    for (auto _ : state) {
        RunEngine run(dir / "data", true);
        Engine& engine = *run.engine;
        const auto start = Clock::now();
        if (!engine.scenes().LoadNow(engine.content().buildOrder().front())) {
            state.SkipWithError("the first scene failed to load");
            break;
        }
        startMs = std::max(startMs, Ms(Clock::now() - start));
        app::Hooks().setCareer(engine, true);
        bool afterLoad = true;
        for (int f = 0; f < static_cast<int>(120 / kDt) && !engine.quitRequested(); ++f) {
            const int loadedBefore = run.scenesLoaded;
            const auto t0 = Clock::now();
            engine.Frame(kDt);
            const double ms = Ms(Clock::now() - t0);
            const bool loaded = run.scenesLoaded != loadedBefore;
            if (loaded) worstLoadMs = std::max(worstLoadMs, ms);
            else if (afterLoad) worstFirstMs = std::max(worstFirstMs, ms);
            else if (ms > worstMs) worstMs = ms, worstAt = f;
            afterLoad = loaded;
        }
    }
    fs::remove_all(dir);
    state.counters["start_ms"] = startMs;
    state.counters["worst_load_ms"] = worstLoadMs;
    state.counters["worst_scene_first_frame_ms"] = worstFirstMs;
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["worst_at"] = worstAt;
}
BENCHMARK(BM_LaunchCareerFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arcade 1-14, brave heart 1-7 and the zombie defence, with the second argument as above.
void BM_ModeMissionFrames(benchmark::State& state) {
    static constexpr const char* kModes[] = {"arcade", "brave", "zombie"};
    PlayMissionFrames(state, kModes[state.range(0)], static_cast<int>(state.range(1)), state.range(2));
}
BENCHMARK(BM_ModeMissionFrames)
    ->ArgsProduct({{0}, benchmark::CreateDenseRange(1, 14, 1), {0, 1, 2, 3}})
    ->ArgsProduct({{1}, benchmark::CreateDenseRange(1, 7, 1), {0, 1, 2, 3}})
    ->ArgsProduct({{2}, {1}, {0, 1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
