// The menu's costs: loading "Menu Scene" with its first frame (goal: under 30 ms), and a
// whole round trip from the menu into a mission and home again, scene loads included,
// in wall time.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Services.h"
#include "core/StoredKeys.h"
#include "frontend/MainMenu.h"
#include "frontend/MyLevelSelection.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

namespace sniper {
namespace {

constexpr float kFrame = 1.0f / 60;

std::unique_ptr<Engine> MakeGame() {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    auto engine = std::make_unique<Engine>(std::move(options));
    app::ServiceOptions services;
    services.memoryMb = 4096;
    services.offline = true;
    app::InstallPlatformServices(*engine, services);
    // A player past the tutorial, with the first campaign missions behind them.
    StoredSettings& store = engine->store();
    for (const char* owned : {"gun0", "gun15", "bullet0", "OneTimeWork", "GameStates", "StartToGameplayTutorial"})
        store.SetInt(owned, 1);
    store.SetInt(keys::level_complete, 3);
    return engine;
}

/// Runs frames until `scene` is the active scene; false after `limit` seconds.
bool RunUntilScene(Engine& engine, const std::string& scene, float limit) {
    for (float t = 0; t < limit; t += kFrame) {
        if (engine.scenes().activeSceneName() == scene) return true;
        engine.Frame(kFrame);
    }
    return engine.scenes().activeSceneName() == scene;
}

void BM_MenuSceneLoadAndFirstFrame(benchmark::State& state) {
    auto engine = MakeGame();
    for (auto _ : state) {
        MainMenu::menuPanel = true;
        engine->scenes().LoadNow("Menu Scene");
        engine->Frame(kFrame);
    }
}
BENCHMARK(BM_MenuSceneLoadAndFirstFrame)->Unit(benchmark::kMillisecond);

// Back from a mission the menu opens on the level selection; Play loads the mission scene
// 1.5 s later; the briefing shows; Home leaves for the menu 3 s later; the level selection
// shows again with its mission selected.
void BM_MenuRoundTripThroughAMission(benchmark::State& state) {
    auto engine = MakeGame();
    for (auto _ : state) {
        MainMenu::menuPanel = false;
        engine->scenes().LoadNow("Menu Scene");
        for (int i = 0; i < 15; ++i) engine->Frame(kFrame);
        if (!MyLevelSelection::instance) {
            state.SkipWithError("no level selection");
            return;
        }
        MyLevelSelection::instance->game_play_1();
        if (!RunUntilScene(*engine, "MyLevels", 3.0f)) {
            state.SkipWithError("the mission did not load");
            return;
        }
        for (int i = 0; i < 30; ++i) engine->Frame(kFrame);
        if (!UIManager::instance) {
            state.SkipWithError("no mission HUD");
            return;
        }
        UIManager::instance->load_home();
        if (!RunUntilScene(*engine, "Menu Scene", 5.0f)) {
            state.SkipWithError("home did not lead to the menu");
            return;
        }
        for (int i = 0; i < 15; ++i) engine->Frame(kFrame);
    }
}
BENCHMARK(BM_MenuRoundTripThroughAMission)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace sniper
