// A mission's running costs: one frame of logic and physics with 40 actors walking their
// waypoints (goal: under 0.2 ms on one core), and one shot's ray resolution among them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actors/Behaviour_AI.h"
#include "app/Services.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Physics.h"
#include "weapon/Gun.h"

namespace sniper {
namespace {

constexpr int kActors = 40;

std::unique_ptr<Engine> MakeMission() {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    auto engine = std::make_unique<Engine>(std::move(options));
    app::ServiceOptions services;
    services.memoryMb = 4096;
    services.offline = true;
    app::InstallPlatformServices(*engine, services);
    // The behaviour test yard: a floor, three waypoints and a walking guard; 39 more
    // guards on the same loop, spread over the yard.
    GameObject* yard = Instantiate(TemplateRef(engine->content().FindTemplate("fixture_actor_yard")));
    GameObject* guard = GameObject::Find("Guard");
    for (int i = 1; i < kActors; ++i) {
        GameObject* copy = Instantiate(guard, yard->transform());
        copy->transform()->SetPosition({-8.0f + static_cast<float>(i % 8) * 2, 0.9f, -8.0f + static_cast<float>(i / 8) * 3});
    }
    for (int i = 0; i < 120; ++i) engine->Frame(1.0f / 60);  // everyone under way
    return engine;
}

void BM_MissionFrame40Actors(benchmark::State& state) {
    auto engine = MakeMission();
    for (auto _ : state) engine->Frame(1.0f / 60);
    state.counters["walking"] = static_cast<double>(FindObjectsOfType<Behaviour_AI>().size());
}
BENCHMARK(BM_MissionFrame40Actors)->Unit(benchmark::kMicrosecond);

// The rifle's ray from above the yard's edge across it, 5000 units, every hit kept, then
// the "floor" selection over the unsorted hits.
void BM_ShotRayResolution40Actors(benchmark::State& state) {
    auto engine = MakeMission();
    const Vector3 from{-10, 1.6f, -10};
    const Vector3 towards = glm::normalize(Vector3{10, 1.0f, 10} - from);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto all = Physics::RaycastAll(from, towards, 5000, LayerMask::kAll);
        RaycastHit selected;
        benchmark::DoNotOptimize(Gun::SelectTarget(all, selected));
        hits = all.size();
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ShotRayResolution40Actors);

}  // namespace
}  // namespace sniper
