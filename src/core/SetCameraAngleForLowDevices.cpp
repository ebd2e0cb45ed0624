/*
 * Sets the camera's field of view from the tier on each enable, so a tier changed in between shows
 * at the next enable.
 */
#include "core/SetCameraAngleForLowDevices.h"

#include "ads/_ads_manager.h"

SNIPER_COMPONENT(sniper::SetCameraAngleForLowDevices)

namespace sniper {

void SetCameraAngleForLowDevices::OnEnable() {
    if (!angleCamera) return;
    angleCamera->fieldOfView = _ads_manager::deviceCalliber == DeviceCalliber::highDevice
                                   ? kHighDeviceFieldOfView
                                   : kLowDeviceFieldOfView;
}

}  // namespace sniper
