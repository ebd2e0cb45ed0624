#pragma once
// The automatic player through a list of missions of one mode, each from a fresh store in
// a temporary folder, with no trace output; the benchmark reports the missions played and
// the counter "x_realtime" (simulated seconds per wall second).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace sniper::bench {

/// Plays missions `numbers` of `mode` ("campaign", "arcade", "brave") for
/// `secondsPerMission` simulated seconds each, in every iteration of `state`.
void PlayMissionsWithAutoPlayer(benchmark::State& state, const std::string& mode, const std::vector<int>& numbers,
                                double secondsPerMission);

/// Missions 1 to `count`.
std::vector<int> FirstMissions(int count);

}  // namespace sniper::bench
