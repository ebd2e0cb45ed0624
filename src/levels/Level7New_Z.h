#pragma once
// A target who slides down a rope and then walks a plank: the rope slide starts at once;
// the stop cube at its foot puts him back on the navigation mesh walking the plank.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level7New_Z : public Component {
public:
    static inline Ref<Level7New_Z> instance;  ///< published when it first runs

    Ref<GameObject> target_hanging;

    void Start() override;
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void stop_hanging_start_walking();

    static void Reflect(ClassBuilder<Level7New_Z>& c) {
        c.Field("target_hanging", &Level7New_Z::target_hanging)
            .Method("stop_hanging_start_walking", &Level7New_Z::stop_hanging_start_walking);
    }
};

}  // namespace sniper
