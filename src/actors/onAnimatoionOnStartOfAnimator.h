#pragma once
// Starts an actor in a pose: when it first runs, the animator bool named `NameOfAnim` is set.

#include <string>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class onAnimatoionOnStartOfAnimator : public Component {
public:
    std::string NameOfAnim;

    void Start() override;

    static void Reflect(ClassBuilder<onAnimatoionOnStartOfAnimator>& c) {
        c.Field("NameOfAnim", &onAnimatoionOnStartOfAnimator::NameOfAnim);
    }
};

}  // namespace sniper
