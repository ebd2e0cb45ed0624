// One frame of game logic and physics in each of campaign missions 9 to 26 while the fight
// is on: the mission started, the alarm raised (every actor who can runs, the armed ones
// shoot at the player), the level scripts and fail watches running. Each iteration is one
// frame of 1/60 s; the counters give the mean and the worst frame over the run, in this
// thread's processor time.
//
// Budget: the worst frame of the heaviest mission under 0.2 ms on one core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AutoPlayerRuns.h"
#include "mission/UIManager.h"
#include "mission/mission_initial_work.h"
#include "platform/engine/Engine.h"

namespace sniper {
namespace {

constexpr float kFrame = 1.0f / 60;

void BM_MissionFightFrame(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    std::string error;
    const std::unique_ptr<Engine> started = bench::StartMission("campaign", number, false, error);
    if (!started) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine& engine = *started;
    for (int i = 0; i < 90; ++i) engine.Frame(kFrame);  // the briefing
    if (UIManager::instance) UIManager::instance->StartBtnBriefingPanel();
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);  // play begins
    if (mission_initial_work* roster = mission_initial_work::instance.get()) {
        roster->run_fun();
        roster->shoot_at_player_fun();
    }
    double total = 0, worst = 0;
    long frames = 0;
    for (auto _ : state) {
        const double start = bench::ThreadMicros();
        engine.Frame(kFrame);
        const double us = bench::ThreadMicros() - start;
        total += us;
        worst = std::max(worst, us);
        ++frames;
    }
    state.counters["mean_us"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["worst_us"] = worst;
}
BENCHMARK(BM_MissionFightFrame)->DenseRange(9, 16)->Iterations(600)->Unit(benchmark::kMicrosecond);
// The city streets of missions 17 to 26: cars, a bomber, runners and stop boxes.
BENCHMARK(BM_MissionFightFrame)->DenseRange(17, 26)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper
