/*
 * Turns the engine's state into a frame in two steps, the world first and the UI second, so that
 * the UI lands on top. Both collected lists are members rebuilt by each draw, and the UI one stays
 * readable through ui() until the next.
 */
#include "desktop/FrameDrawer.h"

#include "desktop/SceneRenderer.h"
#include "desktop/UiPainter.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraService.h"
#include "platform/camera/RenderSettings.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace sniper::desktop {

FrameDrawer::FrameDrawer(SDL_Window* window, void* glContext)
    : scene_(std::make_unique<SceneRenderer>()), painter_(std::make_unique<UiPainter>(window, glContext)) {}

FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::Draw(Engine& engine, int width, int height) {
    std::vector<Camera*> cameras;
    RenderSettings settings;
    // With no camera service the list stays empty and the renderer only clears the buffer to
    // black.
    if (CameraService* service = engine.GetService<CameraService>()) {
        for (const Ref<Camera>& c : service->cameras())
            if (c && c->IsActiveAndEnabled()) cameras.push_back(c.get());
        settings = service->renderSettings();
    }
    world_.Collect(engine.world());
    scene_->Draw(world_, cameras, settings, width, height);
    ui_.Collect(engine.world());
    painter_->Paint(ui_, width, height);
}

}  // namespace sniper::desktop
