#pragma once
// Scenery built at run time and then drawn as static batches: when it wakes, the
// `Environment` template is built under `levelsParent`, every drawable piece below
// `levelsParent` is collected and the lot is combined for static batching under
// `rootObject`. Runs on every tier.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class StaticBacthingDynamically : public Component {
public:
    TemplateRef Environment;                       ///< the scenery built; none: only what is there
    Ref<Transform> levelsParent;                   ///< where it is built and collected from
    std::vector<Ref<GameObject>> objectsForStaticBatch;  ///< the pieces collected (run time)
    Ref<GameObject> rootObject;                    ///< the batch root

    void Awake() override;

    static void Reflect(ClassBuilder<StaticBacthingDynamically>& c) {
        c.Field("Environment", &StaticBacthingDynamically::Environment)
            .Field("levelsParent", &StaticBacthingDynamically::levelsParent)
            .Field("objectsForStaticBatch", &StaticBacthingDynamically::objectsForStaticBatch)
            .Field("rootObject", &StaticBacthingDynamically::rootObject);
    }
};

}  // namespace sniper
