#pragma once
// Switches its object off `self_off_val` seconds after each activation (a notice, a flash, a
// marker): every time the object is shown again the timer starts afresh.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class self_off : public Component {
public:
    float self_off_val = 0.0f;  ///< seconds of game time the object stays on

    void OnEnable() override { Invoke("SwitchOff", self_off_val); }
    /// Deactivates the object.
    void SwitchOff();

    static void Reflect(ClassBuilder<self_off>& c) {
        c.Field("self_off_val", &self_off::self_off_val).Method("SwitchOff", &self_off::SwitchOff);
    }
};

}  // namespace sniper
