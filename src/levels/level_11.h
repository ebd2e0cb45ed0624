#pragma once
// The cable car: a climber who reaches the rope starts climbing (the rope swaps for its
// climbed form); a civilian who reaches the cabin opens it, and seventeen seconds later the
// cabin has left with him.

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Routine;

class level_11 : public Component {
public:
    static constexpr float kCabinTime = 17.0f;

    Ref<GameObject> rp1, rp2, ch1, ch2;
    Ref<Animator> anim;
    Ref<BoxCollider> cabin;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_11>& c) {
        c.Field("rp1", &level_11::rp1)
            .Field("rp2", &level_11::rp2)
            .Field("ch1", &level_11::ch1)
            .Field("ch2", &level_11::ch2)
            .Field("anim", &level_11::anim)
            .Field("cabin", &level_11::cabin);
    }

private:
    Routine CabinLeaves();
};

}  // namespace sniper
