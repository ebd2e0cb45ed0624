#pragma once
// A camera that looks narrower below the high tier, so less of the scene is drawn:
// field of view 40 on high-tier phones, 30 otherwise, set each time it becomes active.

#include "platform/camera/Camera.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SetCameraAngleForLowDevices : public Component {
public:
    static constexpr float kHighDeviceFieldOfView = 40.0f;  ///< degrees
    static constexpr float kLowDeviceFieldOfView = 30.0f;   ///< degrees, mid and low tiers

    Ref<Camera> angleCamera;  ///< the camera adjusted; absent: nothing happens

    void OnEnable() override;

    static void Reflect(ClassBuilder<SetCameraAngleForLowDevices>& c) {
        c.Field("angleCamera", &SetCameraAngleForLowDevices::angleCamera);
    }
};

}  // namespace sniper
