/*
 * Names the quality levels and passes reads and writes to the current camera service.
 */
#include "platform/camera/QualitySettings.h"

#include "platform/camera/CameraService.h"

namespace sniper {

const std::vector<std::string>& QualitySettings::names() {
    // The length of this list bounds the service's clamp, and kDefaultLevel must stay a valid
    // index.
    static const std::vector<std::string> kNames{"Low", "Medium", "High"};
    return kNames;
}

int QualitySettings::GetQualityLevel() {
    CameraService* service = CameraService::Current();
    return service ? service->qualityLevel() : kDefaultLevel;
}

void QualitySettings::SetQualityLevel(int level) {
    if (CameraService* service = CameraService::Current()) service->SetQualityLevel(level);
}

}  // namespace sniper
