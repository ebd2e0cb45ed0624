#pragma once
// An execution scene's poses, set when it first runs: the victim prays, the villain aims.

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_15 : public Component {
public:
    Ref<Animator> animvictim, animvillian;

    void Start() override {
        if (animvictim) animvictim->SetBool("pray", true);
        if (animvillian) animvillian->SetBool("aim", true);
    }

    static void Reflect(ClassBuilder<level_15>& c) {
        c.Field("animvictim", &level_15::animvictim).Field("animvillian", &level_15::animvillian);
    }
};

}  // namespace sniper
