#pragma once
// Switches its object off `val` seconds after each activation (a notice, a flash, a
// marker): every time the object is shown again the timer starts afresh.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class setfalseobject : public Component {
public:
    float val = 0.0f;  ///< seconds of game time the object stays on

    void OnEnable() override { Invoke("SwitchOff", val); }
    /// Deactivates the object.
    void SwitchOff();

    static void Reflect(ClassBuilder<setfalseobject>& c) {
        c.Field("val", &setfalseobject::val).Method("SwitchOff", &setfalseobject::SwitchOff);
    }
};

}  // namespace sniper
