#pragma once
// A hostage scene's poses, set when it first runs: the villain threatens, the woman cowers.

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_13 : public Component {
public:
    Ref<Animator> male, female2;

    void Start() override {
        if (male) male->SetBool("villian", true);
        if (female2) female2->SetBool("victim", true);
    }

    static void Reflect(ClassBuilder<level_13>& c) { c.Field("male", &level_13::male).Field("female2", &level_13::female2); }
};

}  // namespace sniper
