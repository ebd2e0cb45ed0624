/*
 * Finds the render settings in force.
 */
#include "platform/camera/RenderSettings.h"

#include "platform/camera/CameraService.h"

namespace sniper {

RenderSettings& RenderSettings::Current() {
    if (CameraService* service = CameraService::Current()) return service->renderSettings();
    static RenderSettings scratch;
    // Reset on each call, so one caller's writes never reach the next.
    scratch = RenderSettings{};
    return scratch;
}

}  // namespace sniper
