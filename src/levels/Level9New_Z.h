#pragma once
// A truck that stops where its stop cube stands.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level9New_Z : public Component {
public:
    static inline Ref<Level9New_Z> instance;  ///< published when it first runs

    Ref<GameObject> truck;

    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void stop_truck();

    static void Reflect(ClassBuilder<Level9New_Z>& c) {
        c.Field("truck", &Level9New_Z::truck).Method("stop_truck", &Level9New_Z::stop_truck);
    }
};

}  // namespace sniper
