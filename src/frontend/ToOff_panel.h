#pragma once
// The close button of the zombie mode's free-ammunition offer: the offer closes and the
// game runs on.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class ToOff_panel : public Component {
public:
    /// Tells the zombie level to close the offer and resume play.
    void Resume_game();

    static void Reflect(ClassBuilder<ToOff_panel>& c) { c.Method("Resume_game", &ToOff_panel::Resume_game); }
};

}  // namespace sniper
