#pragma once
// A pointer that keeps turning toward the "Base"-tagged object and removes itself once it
// is inside the base.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class IndicateBase : public Component {
public:
    bool lookAtBase = false;     ///< still pointing
    Ref<GameObject> LookAtMe;    ///< the base, found when it first runs

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider* other) override;

    static void Reflect(ClassBuilder<IndicateBase>& c) {
        c.Field("lookAtBase", &IndicateBase::lookAtBase).Field("LookAtMe", &IndicateBase::LookAtMe);
    }
};

}  // namespace sniper
