// The desktop client's frame: the game's logic and the drawing of one frame of each
// mission in play, at 1280x720, on whatever OpenGL the machine has (llvmpipe where there
// is no GPU); and the start-up from nothing to the first drawn frame. Without a display
// the frames are drawn on SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <GL/gl.h>
#include <SDL2/SDL.h>

#include "app/GameHooks.h"
#include "app/Services.h"
#include "desktop/FrameDrawer.h"
#include "desktop/GlWindow.h"
#include "desktop/OffscreenTarget.h"
#include "platform/engine/Engine.h"

namespace sniper::desktop {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::unique_ptr<GlWindow> OpenWindow(benchmark::State& state) {
    if (!DisplayAvailable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string error;
    GlWindow::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    auto window = GlWindow::Open(options, error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

std::unique_ptr<Engine> NewEngine() {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    auto engine = std::make_unique<Engine>(std::move(options));
    app::ServiceOptions services;
    services.offline = true;
    services.memoryMb = 4096;
    app::InstallPlatformServices(*engine, services);
    engine->input().screenSize = {kWidth, kHeight};
    return engine;
}

/// One frame of mission `number` of `mode`, played by the automatic player.
void BM_MissionFrame(benchmark::State& state, std::string mode, int number) {
    auto window = OpenWindow(state);
    if (!window) return;
    auto engine = NewEngine();
    std::string error;
    if (!app::Hooks().startMission(*engine, mode, number, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::Hooks().setAutoPlayer(*engine, true);
    for (int i = 0; i < 300; ++i) engine->Frame(1.0f / 60);  // the briefing, into play
    OffscreenTarget target(kWidth, kHeight);
    FrameDrawer drawer(window->sdl(), window->context());
    for (auto _ : state) {
        engine->Frame(1.0f / 60);
        drawer.Draw(*engine, kWidth, kHeight);
        glFinish();
    }
    app::Hooks().setAutoPlayer(*engine, false);
}

/// From nothing to the first frame of the launch on the screen: the engine and its
/// services, the entry scene, the window and its drawing.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = NewEngine();
        engine->scenes().LoadNow(engine->content().buildOrder().front());
        auto window = OpenWindow(state);
        if (!window) return;
        FrameDrawer drawer(window->sdl(), window->context());
        engine->Frame(1.0f / 60);
        drawer.Draw(*engine, kWidth, kHeight);
        glFinish();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

const bool kRegistered = [] {
    const std::pair<const char*, const char*> modes[] = {
        {"campaign", "campaign"}, {"arcade", "arcade"}, {"brave", "brave"}, {"zombie", "zombie"}};
    for (const auto& [mode, folder] : modes) {
        const std::filesystem::path dir = std::filesystem::path(SNIPER_CONTENT_DIR) / "templates" / folder;
        for (int n = 1; n <= 40; ++n) {
            bool found = false;
            std::error_code ec;
            for (const auto& f : std::filesystem::directory_iterator(dir, ec))
                if (f.path().stem().string().ends_with("_" + std::to_string(n))) found = true;
            if (!found) continue;
            benchmark::RegisterBenchmark(("BM_MissionFrame/" + std::string(mode) + ":" + std::to_string(n)).c_str(),
                                         BM_MissionFrame, std::string(mode), n)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
        }
    }
    return true;
}();

}  // namespace
}  // namespace sniper::desktop
