#pragma once
// Optional scenery that only high-tier phones keep: on the other tiers the listed objects
// are switched off as the scene wakes.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DisableObjectsForLowEndDevices : public Component {
public:
    std::vector<Ref<GameObject>> disableObjects;  ///< switched off below the high tier; empty entries skipped

    /// Needs the ad facade: without it the tier is not known and nothing is switched off.
    void Awake() override;

    static void Reflect(ClassBuilder<DisableObjectsForLowEndDevices>& c) {
        c.Field("disableObjects", &DisableObjectsForLowEndDevices::disableObjects);
    }
};

}  // namespace sniper
