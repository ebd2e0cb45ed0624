/*
 * Switches its object off at start on any device tier but highDevice; nothing here switches it
 * back on.
 */
#include "core/TurnOffOnLowEndDevice.h"

#include "ads/_ads_manager.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::TurnOffOnLowEndDevice)

namespace sniper {

void TurnOffOnLowEndDevice::Start() {
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice) gameObject()->SetActive(false);
}

}  // namespace sniper
