// The street workload (see Street.h) with 40, 200 and 1000 actors: one frame of 1/60 s,
// bare and with the game's whole actor logic. bench/street/vs_peer.sh runs it interleaved
// with a general engine's build of the same workload and prints the ratios.
//
// Goals, on one core: the bare frame at most half the general engine's at every count,
// the frame with the whole actor logic no dearer than the general engine's bare one, and
// the cost growing no faster than N^1.1 from 40 to 1000 actors.

#include <benchmark/benchmark.h>

#include "street/Street.h"
#include "platform/object/GameObject.h"

namespace sniper::bench {
namespace {

void Run(benchmark::State& state, Cast cast) {
    Street street = MakeStreet(static_cast<int>(state.range(0)), cast);
    for (auto _ : state) street.engine->Frame(1.0f / 60);
    state.counters["actors"] = static_cast<double>(street.actors);
    state.counters["ray_hits"] = street.RayHits();
}

void BM_StreetBare(benchmark::State& state) { Run(state, Cast::Bare); }
void BM_StreetWithLogic(benchmark::State& state) { Run(state, Cast::WithLogic); }

BENCHMARK(BM_StreetBare)->Arg(40)->Arg(200)->Arg(1000)->Iterations(3000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StreetWithLogic)->Arg(40)->Arg(200)->Arg(1000)->Iterations(3000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace sniper::bench
