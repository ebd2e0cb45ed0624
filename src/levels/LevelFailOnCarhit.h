#pragma once
// The escape watch on a vehicle or a runner: every time it reaches a "Fail Cube", unless the
// gun has already failed the mission, the vehicle set up on `failed_script_object` blows
// up (its `_explosion`), every actor halts and the mission is lost.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class LevelFailOnCarhit : public Component {
public:
    static constexpr const char* kFailCube = "Fail Cube";

    Ref<GameObject> failed_script_object;

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<LevelFailOnCarhit>& c) {
        c.Field("failed_script_object", &LevelFailOnCarhit::failed_script_object);
    }
};

}  // namespace sniper
