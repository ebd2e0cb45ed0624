#pragma once
// A mission trigger volume at which three characters turn and run ("turn_run_0") the moment
// the decisive bullet flies through. Who talks from the start is each mission's own:
// `bullet_trigger` (all three) and `bullet_trigger_level_22` (only the second).

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class TurnAndRunTrigger : public Component {
public:
    Ref<Animator> anim1, anim2, anim3;  ///< the characters' animators

    /// An object tagged "Bullet": "turn_run_0" on all three.
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<TurnAndRunTrigger>& c) {
        c.Field("anim1", &TurnAndRunTrigger::anim1)
            .Field("anim2", &TurnAndRunTrigger::anim2)
            .Field("anim3", &TurnAndRunTrigger::anim3);
    }

protected:
    TurnAndRunTrigger() = default;  // only the missions' own triggers are placed in scenes
};

}  // namespace sniper
