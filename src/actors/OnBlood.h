#pragma once
// Shows a blood effect a set time after the object first runs (placed on corpse templates).

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class OnBlood : public Component {
public:
    float Time = 0.0f;        ///< seconds before the blood shows
    Ref<GameObject> blood;    ///< the blood effect, hidden until then

    void Start() override;
    void MyFun();

    static void Reflect(ClassBuilder<OnBlood>& c) {
        c.Field("Time", &OnBlood::Time).Field("blood", &OnBlood::blood).Method("MyFun", &OnBlood::MyFun);
    }
};

}  // namespace sniper
