#pragma once
// A decorative animation only high-tier phones play. The scene keeps the animator off;
// on a high-tier phone this switches it on when it first runs, so on the other tiers it
// simply stays off.

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DisableAnimatorOnLowDevice : public Component {
public:
    Ref<Animator> animator;  ///< found at run time when unset: on this object, else below it

    void Start() override;

    static void Reflect(ClassBuilder<DisableAnimatorOnLowDevice>& c) {
        c.Field("animator", &DisableAnimatorOnLowDevice::animator);
    }
};

}  // namespace sniper
