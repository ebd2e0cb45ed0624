// The animators' share of a frame: N human animators (the people of a mission) stepped
// through one frame of 1/60 s, walking steadily (nothing changes: the common case), and
// with a gait command every frame to one in ten of them (the graph has to look again).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/animation/AnimationService.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace sniper::bench {
namespace {

struct Crowd {
    std::unique_ptr<Engine> engine;
    std::vector<Animator*> animators;
};

Crowd MakeCrowd(int count) {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    Crowd crowd;
    crowd.engine = std::make_unique<Engine>(std::move(options));
    InstallAnimation(*crowd.engine);
    GameObject* people = CreateGameObject("People");
    for (int i = 0; i < count; ++i) {
        GameObject* person = CreateGameObject("Person", people->transform());
        auto* animator = person->AddComponent<Animator>();
        animator->controller = AnimatorController::Named("Human");
        animator->SetBool("Walk", true);
        crowd.animators.push_back(animator);
    }
    for (int f = 0; f < 60; ++f) crowd.engine->Frame(1.0f / 60);
    return crowd;
}

void BM_AnimatorsWalking(benchmark::State& state) {
    Crowd crowd = MakeCrowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.engine->Frame(1.0f / 60);
}
BENCHMARK(BM_AnimatorsWalking)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AnimatorsWithGaitCommands(benchmark::State& state) {
    Crowd crowd = MakeCrowd(static_cast<int>(state.range(0)));
    bool run = false;
    for (auto _ : state) {
        run = !run;
        for (std::size_t i = 0; i < crowd.animators.size(); i += 10) {
            crowd.animators[i]->SetBool("Run", run);
            crowd.animators[i]->SetFloat("MoveSpeed", run ? 3.0f : 1.0f);
        }
        crowd.engine->Frame(1.0f / 60);
    }
}
BENCHMARK(BM_AnimatorsWithGaitCommands)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper::bench
