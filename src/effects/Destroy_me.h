#pragma once
// Despite its name, switches its object off 1.5 seconds after each activation (hit marks
// and pop-ups that are shown again later); every showing restarts the timer.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Destroy_me : public Component {
public:
    static constexpr float kSeconds = 1.5f;  ///< game time the object stays on

    void OnEnable() override { Invoke("SwitchOff", kSeconds); }
    /// Deactivates the object.
    void SwitchOff();

    static void Reflect(ClassBuilder<Destroy_me>& c) { c.Method("SwitchOff", &Destroy_me::SwitchOff); }
};

}  // namespace sniper
