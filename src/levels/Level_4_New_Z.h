#pragma once
// The woman beside the first gunman panics the moment he falls.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level_4_New_Z : public Component {
public:
    Ref<GameObject> enemy_1, woman;
    bool done = false;

    void Update() override;

    static void Reflect(ClassBuilder<Level_4_New_Z>& c) {
        c.Field("enemy_1", &Level_4_New_Z::enemy_1).Field("woman", &Level_4_New_Z::woman).Field("done", &Level_4_New_Z::done);
    }
};

}  // namespace sniper
