// The automatic player through the fourteen arcade missions, against the game time it plays.
//
// Budget: at least 500 times faster than real time (the counter "x_realtime": simulated
// seconds per wall second). Each mission is played from a fresh store for 30 simulated
// seconds: the briefing, the play within its rule, the bullet camera and the complete panel
// (the slowest, the score goal of mission 6, is won about 22 s in).

#include <benchmark/benchmark.h>

#include "AutoPlayerRuns.h"

namespace sniper {
namespace {

constexpr int kArcadeMissions = 14;
constexpr double kSecondsPerMission = 30;

void BM_AutoPlayerArcade(benchmark::State& state) {
    bench::PlayMissionsWithAutoPlayer(state, "arcade", bench::FirstMissions(kArcadeMissions), kSecondsPerMission);
}
BENCHMARK(BM_AutoPlayerArcade)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sniper
