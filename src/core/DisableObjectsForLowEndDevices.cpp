/*
 * Switches the listed objects off on waking, unless the phone is high tier.
 */
#include "core/DisableObjectsForLowEndDevices.h"

#include "ads/_ads_manager.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::DisableObjectsForLowEndDevices)

namespace sniper {

void DisableObjectsForLowEndDevices::Awake() {
    // The facade is tested first because the static tier can be read even when no facade exists.
    if (!_ads_manager::_instance || _ads_manager::deviceCalliber == DeviceCalliber::highDevice) return;
    for (const Ref<GameObject>& object : disableObjects)
        if (object) object->SetActive(false);
}

}  // namespace sniper
