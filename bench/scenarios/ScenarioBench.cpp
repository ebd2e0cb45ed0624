// Whole flows through the runner, and the start of one mission.
//
// Budgets: the automatic player plays the campaign at least 500 times faster than real
// time (the counter "x_realtime": simulated seconds per wall second); loading the mission
// scene and putting a mission in it takes under 30 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "AutoPlayerRuns.h"
#include "app/MissionStart.h"
#include "platform/engine/Engine.h"

namespace sniper {
namespace {

namespace fs = std::filesystem;

constexpr double kSecondsPerMission = 40;  // briefing, play, bullet camera, complete panel, Next

std::vector<int> CampaignMissions() {
    std::vector<int> numbers;
    std::error_code ec;
    const std::regex name(R"(Level_(\d+)(_new)?\.yaml)");
    for (const auto& entry : fs::directory_iterator(fs::path(SNIPER_CONTENT_DIR) / "templates" / "campaign", ec)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) numbers.push_back(std::stoi(m[1]));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Campaign missions `missions`, each from a fresh store, played by the automatic player for
// 40 simulated seconds with no trace output.
void PlayWithAutoPlayer(benchmark::State& state, const std::vector<int>& missions) {
    bench::PlayMissionsWithAutoPlayer(state, "campaign", missions, kSecondsPerMission);
}

// Every campaign mission the content has.
void BM_AutoPlayerCampaign(benchmark::State& state) { PlayWithAutoPlayer(state, CampaignMissions()); }
BENCHMARK(BM_AutoPlayerCampaign)->Unit(benchmark::kMillisecond)->UseRealTime();

// The campaign missions from range(0) to range(1) that the content has: the city streets
// of missions 17 to 26.
void BM_AutoPlayerCampaignStretch(benchmark::State& state) {
    std::vector<int> missions;
    for (int n : CampaignMissions())
        if (n >= state.range(0) && n <= state.range(1)) missions.push_back(n);
    PlayWithAutoPlayer(state, missions);
}
BENCHMARK(BM_AutoPlayerCampaignStretch)->Args({17, 26})->Args({1, 16})->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading "MyLevels" with campaign mission 1 selected and running the first frame, in
// which the briefing puts the mission in (one engine with every service, reused).
void BM_MissionLoadAndInstantiate(benchmark::State& state) {
    const std::vector<int> missions = CampaignMissions();
    const std::string mode = missions.empty() ? "arcade" : "campaign";
    const int number = missions.empty() ? 1 : missions.front();
    const std::unique_ptr<Engine> made = bench::MakeMissionEngine();
    Engine& engine = *made;
    std::string error;
    for (auto _ : state) {
        if (!app::StartMission(engine, mode, number, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_MissionLoadAndInstantiate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
