// The cost of a frame while two gunmen shoot back: the volley restarted every other frame,
// the flash cycles it leaves running (one more per restart), the tracers and the drain.
// Measured after `warm` frames of fighting, when that many cycles have piled up. Goal:
// the fight's frame stays under 0.2 ms on one core.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/Services.h"
#include "levels/ReturnFireScript.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace sniper {
namespace {

std::unique_ptr<Engine> MakeFight(int warm) {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    auto engine = std::make_unique<Engine>(std::move(options));
    app::ServiceOptions services;
    services.memoryMb = 4096;
    services.offline = true;
    app::InstallPlatformServices(*engine, services);
    Instantiate(TemplateRef(engine->content().FindTemplate("fixture_last_stand")));
    for (int i = 0; i < warm; ++i) engine->Frame(1.0f / 60);
    return engine;
}

void BM_LastStandFrame(benchmark::State& state) {
    auto engine = MakeFight(static_cast<int>(state.range(0)));
    ReturnFireScript* script = ReturnFireScript::current.get();
    for (auto _ : state) {
        if (script) script->PlayerHealth = 100.0f;  // keep the fight going
        engine->Frame(1.0f / 60);
    }
}
BENCHMARK(BM_LastStandFrame)->Arg(2)->Arg(120)->Arg(480)->Iterations(240)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper
