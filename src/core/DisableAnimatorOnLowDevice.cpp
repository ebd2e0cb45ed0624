/*
 * On a high-tier phone the animator is resolved, kept in the field and enabled; on the other tiers
 * Start returns before the lookup and touches nothing.
 */
#include "core/DisableAnimatorOnLowDevice.h"

#include "ads/_ads_manager.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::DisableAnimatorOnLowDevice)

namespace sniper {

void DisableAnimatorOnLowDevice::Start() {
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice) return;
    if (!animator) {
        Animator* found = GetComponent<Animator>();
        animator = found ? found : GetComponentInChildren<Animator>(true);
    }
    if (animator) animator->SetEnabled(true);
}

}  // namespace sniper
