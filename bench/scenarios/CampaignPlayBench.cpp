// The whole campaign as the automatic player plays it, mission by mission from a fresh
// store (`sniper run --mission campaign:N --auto`): each mission from its start until the
// player has pressed Next on the complete panel and the menu is back.
//
// BM_AutoPlayerWholeCampaign: every campaign mission in order; "x_realtime" is the game
// time played (frames times their step) per second of wall time, "x_cputime" the same per
// second of the process's processor time (what a shared, busy machine does not distort),
// "won" how many missions ended on the complete panel. Budget: at least 500 times real time.
//
// BM_CampaignPlayFrame/N: mission N played the same way; each frame from the start button
// to the result is timed in this thread's processor time (game logic, physics, navigation
// and animation of one frame): "worst_us" and "mean_us". Budget: the heaviest mission's
// worst frame under 0.2 ms on one core (run it under `taskset -c 0`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>

#include "app/GameHooks.h"
#include "app/Services.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace sniper {
namespace {

namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60;
constexpr int kMaxFrames = 240 * 60;  // a mission that has not ended in four minutes has failed
constexpr int kCampaignMissions = 35;

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

struct MissionPlay {
    bool won = false;
    int frames = 0;          ///< frames until the menu was back
    double worstUs = 0;      ///< the slowest frame of play
    double playUs = 0;       ///< all frames of play
    int playFrames = 0;
};

/// Campaign mission `number` from a fresh store, played by the automatic player until the
/// menu is back (or the time runs out).
bool PlayMission(int number, MissionPlay& out, std::string& error) {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    options.traceStoreWrites = false;
    Engine engine(std::move(options));
    app::InstallPlatformServices(engine, app::ServiceOptions{});
    if (!app::Hooks().startMission(engine, "campaign", number, error)) return false;
    app::Hooks().setAutoPlayer(engine, true);
    bool playing = false, over = false;
    for (int f = 0; f < kMaxFrames; ++f) {
        const double start = ThreadMicros();
        engine.Frame(kDt);
        const double us = ThreadMicros() - start;
        ++out.frames;
        if (engine.scenes().activeSceneName() != "MyLevels") break;  // Next: the menu is back
        const UIManager* hud = UIManager::instance.get();
        if (!hud) continue;
        if (!over && (Shown(hud->completePanel) || Shown(hud->failPanel))) {
            over = true;
            out.won = Shown(hud->completePanel);
        }
        if (!playing && Shown(hud->controllerPanel)) playing = true;
        if (playing && !over) {
            out.worstUs = std::max(out.worstUs, us);
            out.playUs += us;
            ++out.playFrames;
        }
    }
    return true;
}

void BM_AutoPlayerWholeCampaign(benchmark::State& state) {
    double simulated = 0, cpu = 0;
    int won = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessSeconds();
        won = 0;
        for (int n = 1; n <= kCampaignMissions; ++n) {
            MissionPlay play;
            std::string error;
            if (!PlayMission(n, play, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            simulated += play.frames * static_cast<double>(kDt);
            won += play.won ? 1 : 0;
        }
        cpu += ProcessSeconds() - cpuStart;
    }
    state.counters["won"] = won;
    state.counters["x_cputime"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoPlayerWholeCampaign)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CampaignPlayFrame(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    MissionPlay play;
    for (auto _ : state) {
        play = MissionPlay{};
        std::string error;
        if (!PlayMission(number, play, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["won"] = play.won ? 1 : 0;
    state.counters["worst_us"] = play.worstUs;
    state.counters["mean_us"] = play.playFrames ? play.playUs / play.playFrames : 0;
    state.counters["play_s"] = play.playFrames * static_cast<double>(kDt);
}
BENCHMARK(BM_CampaignPlayFrame)->DenseRange(1, kCampaignMissions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
