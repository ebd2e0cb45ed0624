// Cost of the navigation mesh build and of the agents' frame step, on a street-sized
// scene: a 100 x 100 m floor with 40 crates and 6 long walls.
//
// Budgets: a build is a load-time cost (a scene load or a template instantiated) and must
// stay under 20 ms of wall time (its tiles are voxelised on a few threads); the agents' step runs every frame and must stay under 0.5 ms for 50
// walking agents; planning one walk across the whole floor must stay under 0.2 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationService.h"
#include "platform/object/Shape.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"

namespace sniper {
namespace {

void AddObstacle(const std::string& name, const Vector3& at, const Vector3& size, float yaw) {
    GameObject* go = CreateGameObject(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    go->AddComponent<NavMeshObstacle>()->size = size;
}

/// The street: the floor, a grid of crates (some turned) and walls with gaps.
struct Street {
    explicit Street(NavBuildSettings settings = {}) {
        engine.AddService(std::make_unique<NavigationService>(settings));
        nav = engine.GetService<NavigationService>();
        GameObject* floor = CreateGameObject("Floor");
        auto* shape = floor->AddComponent<Shape>();
        shape->type = ShapeType::Plane;
        shape->size = {100, 0, 100};
        floor->AddComponent<NavMeshSurface>();
        for (int i = 0; i < 40; ++i) {
            const float x = -40.0f + 10.0f * static_cast<float>(i % 8) + 3.0f;
            const float z = -40.0f + 16.0f * static_cast<float>(i / 8) + 5.0f;
            AddObstacle("Crate" + std::to_string(i), {x, 1, z}, {2, 2, 2}, static_cast<float>((i * 37) % 90));
        }
        for (int i = 0; i < 6; ++i) {
            const float z = -37.5f + 16.0f * static_cast<float>(i % 5);
            AddObstacle("Wall" + std::to_string(i), {i % 2 ? 10.0f : -10.0f, 1.5f, z}, {60, 3, 0.5f}, 0);
        }
        nav->RebuildNow();
    }
    Engine engine;
    NavigationService* nav = nullptr;
};

// Where agent `i` walks on its `n`-th trip: back and forth across the street.
Vector3 Goal(int i, int n) {
    const float x = -45.0f + 90.0f * static_cast<float>((i * 7 + n * 13) % 50) / 49.0f;
    return {x, 0, n % 2 ? 45.0f : -45.0f};
}

void BM_BuildStreetMesh(benchmark::State& state) {
    Street street;
    for (auto _ : state) street.nav->RebuildNow();
    state.counters["polygons"] = street.nav->polygonCount();
}
BENCHMARK(BM_BuildStreetMesh)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same build with cells of range(0) cm and tiles of at most range(1) cells (0: the
// street in one piece, on one thread).
void BM_BuildStreetMeshWith(benchmark::State& state) {
    NavBuildSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    settings.tileSize = static_cast<int>(state.range(1));
    Street street(settings);
    for (auto _ : state) street.nav->RebuildNow();
    state.counters["polygons"] = street.nav->polygonCount();
}
BENCHMARK(BM_BuildStreetMeshWith)->Args({25, 64})->Args({25, 0})->Args({50, 0})->UseRealTime()->Unit(benchmark::kMillisecond);

// One frame's step 5 for `range(0)` agents walking across the street and, when they arrive,
// sent back (as patrols are).
void BM_AgentsStep(benchmark::State& state) {
    Street street;
    const int count = static_cast<int>(state.range(0));
    std::vector<NavMeshAgent*> agents;
    std::vector<int> trips(count, 0);
    for (int i = 0; i < count; ++i) {
        GameObject* go = CreateGameObject("Walker" + std::to_string(i));
        go->transform()->SetPosition(Goal(i, 1));
        agents.push_back(go->AddComponent<NavMeshAgent>());
        if (!agents.back()->SetDestination(Goal(i, 0))) state.SkipWithError("no path");
    }
    long replans = 0;
    for (auto _ : state) {
        street.nav->OnAnimate(1.0f / 60);
        for (int i = 0; i < count; ++i) {
            if (agents[i]->remainingDistance() > 0.5f) continue;
            agents[i]->SetDestination(Goal(i, ++trips[i]));
            ++replans;
        }
    }
    state.counters["replans"] = benchmark::Counter(static_cast<double>(replans), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AgentsStep)->Arg(1)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// Planning one walk from one end of the street to the other, around walls and crates.
void BM_PlanAcrossTheStreet(benchmark::State& state) {
    Street street;
    GameObject* go = CreateGameObject("Walker");
    go->transform()->SetPosition({-45, 0, -45});
    auto* agent = go->AddComponent<NavMeshAgent>();
    for (auto _ : state) {
        if (!agent->SetDestination({45, 0, 45})) state.SkipWithError("no path");
    }
    state.counters["length_m"] = agent->remainingDistance();
}
BENCHMARK(BM_PlanAcrossTheStreet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper
