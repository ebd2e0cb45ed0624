#pragma once
// The camera service: the enabled cameras (for the main camera and the renderer), the
// render settings and the quality level of one engine.

#include <vector>

#include "platform/camera/QualitySettings.h"
#include "platform/camera/RenderSettings.h"
#include "platform/engine/Engine.h"
#include "platform/object/Ref.h"

namespace sniper {

class Camera;

class CameraService : public Subsystem {
public:
    explicit CameraService(Engine& engine) : engine_(engine) {}
    /// The current engine's camera service, or nullptr.
    static CameraService* Current();

    /// Enabled cameras on active objects, in the order they were enabled.
    const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
    void Register(Camera& camera);
    void Unregister(Camera& camera);

    RenderSettings& renderSettings() { return render_; }
    int qualityLevel() const { return quality_; }
    /// Clamped to the known levels; reported to the trace.
    void SetQualityLevel(int level);

    void OnSceneUnloading(const std::string& scene) override;

private:
    Engine& engine_;
    std::vector<Ref<Camera>> cameras_;
    RenderSettings render_;
    int quality_ = QualitySettings::kDefaultLevel;
};

/// Adds the camera service to `engine`.
void InstallCamera(Engine& engine);

}  // namespace sniper
