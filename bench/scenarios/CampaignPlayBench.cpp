// The whole campaign as the automatic player plays it, mission by mission from a fresh
// store (`sniper run --mission campaign:N --auto`): each mission from its start until the
// player has pressed Next on the complete panel and the menu is back.
//
// BM_AutoPlayerWholeCampaign: every campaign mission in order; "x_realtime" is the game
// time played (frames times their step) per second of wall time, "x_cputime" the same per
// second of the process's processor time (what a shared, busy machine does not distort),
// "won" how many missions ended on the complete panel. Budget: at least 500 times real time.
//
// BM_CareerThroughTheMenu: a whole career as `sniper play --headless` plays it from an
// empty data directory: the tutorial, then the menu walked to each campaign mission in turn
// and every mission played, until the menu starts the first brave-heart mission; counters
// as above ("won" counts the tutorial too).
//
// BM_CampaignPlayFrame/N: mission N played the same way; each frame from the start button
// to the result is timed in this thread's processor time (game logic, physics, navigation
// and animation of one frame): "worst_us" (and which frame of play, "worst_at"), "p99_us"
// and "mean_us". Budget: the heaviest mission's worst frame under 0.2 ms on one core (run
// it under `taskset -c 0`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <time.h>

#include "AutoPlayerRuns.h"
#include "app/Runner.h"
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

bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

struct MissionPlay {
    bool won = false;
    int frames = 0;          ///< frames until the menu was back
    double worstUs = 0;      ///< the slowest frame of play
    int worstAt = 0;         ///< which frame of play it was
    std::vector<double> frameUs;  ///< every frame of play
    double playUs = 0;       ///< all frames of play
    int playFrames = 0;
};

/// Campaign mission `number` from a fresh store, played by the automatic player until the
/// menu is back (or the time runs out).
bool PlayMission(int number, MissionPlay& out, std::string& error) {
    const std::unique_ptr<Engine> started = bench::StartMission("campaign", number, true, error);
    if (!started) return false;
    Engine& engine = *started;
    bool playing = false, over = false;
    for (int f = 0; f < kMaxFrames; ++f) {
        const double start = bench::ThreadMicros();
        engine.Frame(kDt);
        const double us = bench::ThreadMicros() - start;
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
            if (us > out.worstUs) out.worstAt = out.playFrames;
            out.worstUs = std::max(out.worstUs, us);
            out.frameUs.push_back(us);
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

fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "sniper-career-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_CareerThroughTheMenu(benchmark::State& state) {
    const fs::path dir = MakeTempDir();
    {
        std::ofstream script(dir / "career.txt");
        script << "auto career\nuntil log message=auto: menu: play BRAVE HEART MISSION 1 within 3600\n";
    }
    double simulated = 0, cpu = 0;
    int won = 0;
    for (auto _ : state) {
        app::RunOptions options;
        options.dataDir = dir / "data";
        options.script = dir / "career.txt";
        options.format = app::TraceFormat::JsonLines;
        fs::remove_all(options.dataDir);
        std::ostringstream out, err;
        const double cpuStart = ProcessSeconds();
        if (app::Run(options, out, err) != app::kRunOk) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        cpu += ProcessSeconds() - cpuStart;
        // The last line's unscaled clock is the game time the career took.
        const std::string trace = out.str();
        const std::size_t last = trace.rfind("\"real\":");
        if (last != std::string::npos) simulated += std::strtod(trace.c_str() + last + 7, nullptr);
        won = 0;
        for (std::size_t at = trace.find("auto: result: won"); at != std::string::npos;
             at = trace.find("auto: result: won", at + 1))
            ++won;
    }
    fs::remove_all(dir);
    state.counters["won"] = won;
    state.counters["x_cputime"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CareerThroughTheMenu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    state.counters["worst_at"] = play.worstAt;
    state.counters["mean_us"] = play.playFrames ? play.playUs / play.playFrames : 0;
    std::vector<double> sorted = play.frameUs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["p99_us"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    state.counters["play_s"] = play.playFrames * static_cast<double>(kDt);
}
BENCHMARK(BM_CampaignPlayFrame)->DenseRange(1, kCampaignMissions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
