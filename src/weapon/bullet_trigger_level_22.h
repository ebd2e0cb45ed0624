#pragma once
// The trigger volume of campaign mission 22: only the second character talks from the start;
// all three turn and run the moment the decisive bullet flies through.

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class bullet_trigger_level_22 : public Component {
public:
    Ref<Animator> anim1, anim2, anim3;  ///< the characters' animators

    void Start() override;
    /// An object tagged "Bullet": "turn_run_0" on all three.
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<bullet_trigger_level_22>& c) {
        c.Field("anim1", &bullet_trigger_level_22::anim1).Field("anim2", &bullet_trigger_level_22::anim2).Field("anim3", &bullet_trigger_level_22::anim3);
    }
};

}  // namespace sniper
