#pragma once
// A camera that rides along with a target: every physics step it sits at the target's
// position plus `offset` and looks at the target.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MyCameraFollow : public Component {
public:
    Ref<Transform> target;
    float smoothSpeed = 0.125f;  ///< scene data; the follow is rigid
    Vector3 offset{0, 0, 0};

    void FixedUpdate() override;

    static void Reflect(ClassBuilder<MyCameraFollow>& c) {
        c.Field("target", &MyCameraFollow::target)
            .Field("smoothSpeed", &MyCameraFollow::smoothSpeed)
            .Field("offset", &MyCameraFollow::offset);
    }
};

}  // namespace sniper
