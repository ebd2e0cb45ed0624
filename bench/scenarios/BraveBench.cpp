// The automatic player through the seven brave-heart missions, each from a fresh store, for
// 40 simulated seconds a mission with no trace output (briefing, play, the escorts' cut
// scenes and the helicopter ending, the complete panel, Next).
//
// Budget: at least 500 times faster than real time (the counter "x_realtime": simulated
// seconds per wall second).

#include <benchmark/benchmark.h>

#include "AutoPlayerRuns.h"

namespace sniper {
namespace {

constexpr int kBraveMissions = 7;
constexpr double kSecondsPerMission = 40;

void BM_AutoPlayerBraveHeart(benchmark::State& state) {
    bench::PlayMissionsWithAutoPlayer(state, "brave", bench::FirstMissions(kBraveMissions), kSecondsPerMission);
}
BENCHMARK(BM_AutoPlayerBraveHeart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sniper
