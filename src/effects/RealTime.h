#pragma once
// Real time for effects that must go on while the game is paused or slowed: the seconds
// since launch and the frame's step, both unaffected by the time scale.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class RealTime : public Component {
public:
    /// Seconds of real time since launch.
    static float time();
    /// This frame's real step, s.
    static float deltaTime();
};

}  // namespace sniper
