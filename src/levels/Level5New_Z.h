#pragma once
// Three gunmen who walk up and, once the first of them reaches the stop cube, all stop
// where they stand and open fire.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level5New_Z : public Component {
public:
    static inline Ref<Level5New_Z> instance;  ///< published when it first runs

    Ref<GameObject> target1, target2, target3;

    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void stop_and_shoot();

    static void Reflect(ClassBuilder<Level5New_Z>& c) {
        c.Field("target1", &Level5New_Z::target1)
            .Field("target2", &Level5New_Z::target2)
            .Field("target3", &Level5New_Z::target3)
            .Method("stop_and_shoot", &Level5New_Z::stop_and_shoot);
    }
};

}  // namespace sniper
