#pragma once
// The automatic player through a list of missions of one mode, each from a fresh store in
// a temporary folder, with no trace output; the benchmark reports the missions played and
// the counter "x_realtime" (simulated seconds per wall second). Also the engine the
// mission benchmarks play on, and this thread's processor time they time frames in.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace sniper {
class Engine;
}

namespace sniper::bench {

/// An engine with every platform service, as the runner makes it, on an in-memory store
/// whose writes stay out of the trace.
std::unique_ptr<Engine> MakeMissionEngine();

/// `MakeMissionEngine` with mission `number` of `mode` started in it as `sniper run
/// --mission MODE:N` starts it, the automatic player on when `autoPlayer`; nullptr with
/// `error` when the mission cannot start.
std::unique_ptr<Engine> StartMission(const std::string& mode, int number, bool autoPlayer, std::string& error);

/// This thread's processor time, in microseconds: a frame's cost without the time the
/// shared machine spent elsewhere.
double ThreadMicros();

/// Plays missions `numbers` of `mode` ("campaign", "arcade", "brave") for
/// `secondsPerMission` simulated seconds each, in every iteration of `state`.
void PlayMissionsWithAutoPlayer(benchmark::State& state, const std::string& mode, const std::vector<int>& numbers,
                                double secondsPerMission);

/// Missions 1 to `count`.
std::vector<int> FirstMissions(int count);

}  // namespace sniper::bench
