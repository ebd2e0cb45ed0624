#pragma once
// Lets an animation hide its own object at its end (`HideMySelf`, an animation event).

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class animationHelpingScript : public Component {
public:
    void HideMySelf();

    static void Reflect(ClassBuilder<animationHelpingScript>& c) {
        c.Method("HideMySelf", &animationHelpingScript::HideMySelf);
    }
};

}  // namespace sniper
