/*
 * Holds one engine's enabled cameras, render settings and quality level, found through the current
 * engine.
 */
#include "platform/camera/CameraService.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/camera/QualitySettings.h"

namespace sniper {

CameraService* CameraService::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<CameraService>() : nullptr;
}

void CameraService::Register(Camera& camera) {
    // Prevents duplicates and moves a camera enabled again to the end of the order.
    Unregister(camera);
    cameras_.emplace_back(&camera);
}

void CameraService::Unregister(Camera& camera) {
    // Also sweeps out refs whose camera is gone.
    std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

void CameraService::SetQualityLevel(int level) {
    int last = static_cast<int>(QualitySettings::names().size()) - 1;
    // With three names, 7 becomes 2 and -1 becomes 0, so the index below is valid.
    quality_ = std::clamp(level, 0, last);
    engine_.trace().Emit("quality", {{"level", quality_}, {"name", QualitySettings::names()[quality_]}});
}

void CameraService::OnSceneUnloading(const std::string&) { render_ = RenderSettings{}; }

void InstallCamera(Engine& engine) {
    if (!engine.GetService<CameraService>()) engine.AddService(std::make_unique<CameraService>(engine));
}

}  // namespace sniper
