// The frames of a campaign mission in which the ad facade's start-up routine acts while
// the fight is on: the interstitial's moment at 6.5 s of the real clock, the interstitial's
// pre-load at 8 s and the rewarded video's at 9 s (and the network's answers a frame or a
// second later). Each iteration plays mission N from a fresh store with the automatic
// player, as `sniper run --mission campaign:N --auto` does, and times every frame of play.
//
// Counters (medians over the iterations, microseconds): "at6_5", "at8", "at9" the dearest
// frame of the three whose real clock starts at or just after that moment; "at9_answer"
// the dearest from 10.0 to 10.04 s (the rewarded video's answer); "ordinary" the median frame
// of play and "p90" its 90th percentile. "_wall" the wall time (the frame with the ad
// network's worker thread, as a player on one core meets it), "_cpu" this thread's
// processor time. Goal: the ad frames no dearer than an ordinary fight frame plus a few
// tens of microseconds. Run it pinned to one core (`taskset -c N`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "AutoPlayerRuns.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace sniper {
namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMaxFrames = 60 * 60;

struct Window {
    const char* name;
    double from;
    double to;
};
constexpr std::array<Window, 4> kWindows{{{"at6_5", 6.5, 6.55}, {"at8", 8.0, 8.05}, {"at9", 9.0, 9.05},
                                          {"at9_answer", 10.0, 10.04}}};

double WallMicros() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Costs {
    std::array<double, kWindows.size()> wall{};
    std::array<double, kWindows.size()> cpu{};
    std::vector<double> playWall;
    std::vector<double> playCpu;
};

bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

bool PlayMission(int number, Costs& out, std::string& error) {
    const std::unique_ptr<Engine> started = bench::StartMission("campaign", number, true, error);
    if (!started) return false;
    Engine& engine = *started;
    bool playing = false;
    for (int f = 0; f < kMaxFrames && engine.clock().realTime < 10.5; ++f) {
        const double real = engine.clock().realTime;
        const double wall0 = WallMicros(), cpu0 = bench::ThreadMicros();
        engine.Frame(kDt);
        const double cpu = bench::ThreadMicros() - cpu0, wall = WallMicros() - wall0;
        for (std::size_t w = 0; w < kWindows.size(); ++w)
            if (real + kDt > kWindows[w].from && real < kWindows[w].to) {
                out.wall[w] = std::max(out.wall[w], wall);
                out.cpu[w] = std::max(out.cpu[w], cpu);
            }
        const UIManager* hud = UIManager::instance.get();
        if (hud && Shown(hud->controllerPanel)) playing = true;
        if (playing) {
            out.playWall.push_back(wall);
            out.playCpu.push_back(cpu);
        }
    }
    return true;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void BM_AdStartUpFrames(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    std::vector<Costs> runs;
    for (auto _ : state) {
        Costs costs;
        std::string error;
        if (!PlayMission(number, costs, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        runs.push_back(std::move(costs));
    }
    auto median = [&runs](auto pick) {
        std::vector<double> v;
        for (const Costs& c : runs) v.push_back(pick(c));
        return Quantile(v, 0.5);
    };
    for (std::size_t w = 0; w < kWindows.size(); ++w) {
        state.counters[std::string(kWindows[w].name) + "_wall"] = median([w](const Costs& c) { return c.wall[w]; });
        state.counters[std::string(kWindows[w].name) + "_cpu"] = median([w](const Costs& c) { return c.cpu[w]; });
    }
    state.counters["ordinary_wall"] = median([](const Costs& c) { return Quantile(c.playWall, 0.5); });
    state.counters["ordinary_cpu"] = median([](const Costs& c) { return Quantile(c.playCpu, 0.5); });
    state.counters["p90_wall"] = median([](const Costs& c) { return Quantile(c.playWall, 0.9); });
    state.counters["p90_cpu"] = median([](const Costs& c) { return Quantile(c.playCpu, 0.9); });
}
BENCHMARK(BM_AdStartUpFrames)->Arg(9)->Arg(10)->Arg(14)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
