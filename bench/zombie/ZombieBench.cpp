// Zombie mode's running costs.
//
// Budgets: one frame of a zombie game with the whole pool walking, both giants on the field
// and the fence under attack stays under 0.2 ms at its worst on one core (the counters
// "mean_us" and "worst_us"); the automatic player plays an hour of zombie game time at least
// 500 times faster than real time ("x_realtime"), in memory that does not grow (resident
// memory at 1, 10 and 60 minutes of game time: "rss_1min_mb", "rss_10min_mb", "rss_60min_mb").

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/MissionStart.h"
#include "app/Services.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "zombie/DamageManager_zombies.h"
#include "zombie/Level_zombie_work.h"

namespace sniper {
namespace {

constexpr float kDt = 1.0f / 60;

std::unique_ptr<Engine> MakeZombieGame() {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    options.traceStoreWrites = false;
    auto engine = std::make_unique<Engine>(std::move(options));
    app::ServiceOptions services;
    services.memoryMb = 4096;
    services.offline = true;
    app::InstallPlatformServices(*engine, services);
    std::string error;
    if (!app::StartMission(*engine, "zombie", 1, error)) return nullptr;
    return engine;
}

/// CPU time of this thread, microseconds: a frame's own work, whatever else the machine runs.
double ThreadCpuUs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The game as a player sees it once play has started: the pool walking from the far end,
// both giants on the field and two zombies already battering the fence. The clock and the
// fence are topped up so the game never ends while it is measured.
void BM_ZombieFrameWholePoolTwoGiantsFence(benchmark::State& state) {
    auto engine = MakeZombieGame();
    if (!engine) {
        state.SkipWithError("the zombie mission does not load");
        return;
    }
    for (int i = 0; i < 30; ++i) engine->Frame(kDt);
    if (UIManager::instance) UIManager::instance->StartBtnBriefingPanel();
    Level_zombie_work* game = Level_zombie_work::instance.get();
    if (!game) {
        state.SkipWithError("no zombie game");
        return;
    }
    game->giant_generate_timer = 100000;  // the giants come now, by hand, with no cut scene
    for (const Ref<GameObject>& giant : game->giant_zombie) {
        giant->SetActive(true);
        giant->transform()->SetPosition({giant.get() == game->giant_zombie[0].get() ? -6.0f : 6.0f, 1.6f, 40});
    }
    const Vector3 fence = game->zombie_destination_point->transform()->position();
    for (int i = 0; i < 2; ++i) game->zombieslist[static_cast<std::size_t>(i)]->transform()->SetPosition(fence + Vector3{i * 2.0f, 0.9f, 2});
    for (int i = 0; i < 60; ++i) engine->Frame(kDt);

    double worst = 0, total = 0, worstCpu = 0;
    long frames = 0;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        game->time = 600;
        game->health_bar_descrease_timer = 40;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuUs();
        engine->Frame(kDt);
        worstCpu = std::max(worstCpu, ThreadCpuUs() - cpuStart);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, us);
        total += us;
        ++frames;
        times.push_back(us);
    }
    std::sort(times.begin(), times.end());
    int walking = 0;
    for (const Ref<DamageManager_zombies>& z : game->zombieslist) walking += z && z->gameObject()->activeInHierarchy();
    state.counters["mean_us"] = total / static_cast<double>(std::max(frames, 1L));
    state.counters["worst_us"] = worst;
    state.counters["worst_cpu_us"] = worstCpu;
    // The worst frame on a shared machine is often another process's; the 99.9th percentile
    // and the count of frames over budget say how the game itself behaves.
    state.counters["p999_us"] = times.empty() ? 0 : times[times.size() * 999 / 1000];
    state.counters["over_200us"] = static_cast<double>(times.end() - std::upper_bound(times.begin(), times.end(), 200.0));
    state.counters["zombies"] = walking;
    state.counters["fence_hit"] = Level_zombie_work::hiting ? 1 : 0;
}
BENCHMARK(BM_ZombieFrameWholePoolTwoGiantsFence)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// An hour of zombie game time played by the automatic player: games lost, scores saved and
// new games started, one after the other.
void BM_AutoPlayerZombieHour(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = MakeZombieGame();
        if (!engine) {
            state.SkipWithError("the zombie mission does not load");
            return;
        }
        AutoPlayer::Switch(true);
        const auto start = std::chrono::steady_clock::now();
        constexpr int kFramesPerMinute = 60 * 60;
        for (int minute = 1; minute <= 60; ++minute) {
            for (int f = 0; f < kFramesPerMinute; ++f) engine->Frame(kDt);
            if (minute == 1) state.counters["rss_1min_mb"] = ResidentMb();
            if (minute == 10) state.counters["rss_10min_mb"] = ResidentMb();
            if (minute == 60) state.counters["rss_60min_mb"] = ResidentMb();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["wall_s"] = wall;
        state.counters["x_realtime"] = 3600.0 / wall;
        state.counters["kills_last_game"] = Level_zombie_work::instance ? Level_zombie_work::instance->zombies_total_killed : 0;
    }
}
BENCHMARK(BM_AutoPlayerZombieHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace sniper
