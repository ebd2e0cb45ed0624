#pragma once
// Draws one frame of the game as a player sees it: the world through its cameras, then
// the screen UI over it. The window and the picture taker both draw through this.
#include <memory>

#include "desktop/SceneDrawList.h"
#include "desktop/UiScene.h"

struct SDL_Window;

namespace sniper {
class Engine;
}

namespace sniper::desktop {

class SceneRenderer;
class UiPainter;

class FrameDrawer {
public:
    FrameDrawer(SDL_Window* window, void* glContext);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    /// Draws the engine's world and UI into the bound frame buffer.
    void Draw(Engine& engine, int width, int height);
    /// The UI as last drawn (what a click lands on).
    const UiScene& ui() const { return ui_; }
    UiPainter& painter() { return *painter_; }

private:
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiPainter> painter_;
    SceneDrawList world_;
    UiScene ui_;
};

}  // namespace sniper::desktop
