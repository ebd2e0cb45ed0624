#pragma once
// The trigger volume of campaign mission 2: until the decisive bullet flies through, the
// second goal marker is the one shown; then the first comes back, and the three characters
// turn and run off at speed 4.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class bullet_trigger_level2 : public Component {
public:
    static constexpr float kRunSpeed = 4.0f;  ///< the characters' agents once they run

    Ref<GameObject> anim1, anim2, anim3;  ///< the characters (animator and navigation agent)
    Ref<GameObject> goal_1_1, goal_1_2;   ///< the two goal markers

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<bullet_trigger_level2>& c) {
        using T = bullet_trigger_level2;
        c.Field("anim1", &T::anim1)
            .Field("anim2", &T::anim2)
            .Field("anim3", &T::anim3)
            .Field("goal_1_1", &T::goal_1_1)
            .Field("goal_1_2", &T::goal_1_2);
    }
};

}  // namespace sniper
