#pragma once
// A mission's cue: `delay` seconds after it first runs, the bound calls run, once.
// Templates use it where a script's move waits for a moment of the mission rather than for
// a place (the agent setting off, a guard starting his round).

#include <vector>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class TimedCall : public Component {
public:
    float delay = 0.0f;                 ///< s of game time from the first run
    std::vector<MethodBinding> onTime;  ///< run when the time comes

    void Start() override { Invoke("Cue", delay); }
    /// Runs the bound calls.
    void Cue() {
        for (MethodBinding& call : onTime) call.Invoke();
    }

    static void Reflect(ClassBuilder<TimedCall>& c) {
        c.Field("delay", &TimedCall::delay).Field("onTime", &TimedCall::onTime).Method("Cue", &TimedCall::Cue);
    }
};

}  // namespace sniper
