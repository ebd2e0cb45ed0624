#pragma once
// A spinning wheel or rotor: every frame it turns by `speed` degrees about its own x, y or
// z axis. The step is per frame; a crashed helicopter slows its rotors by lowering it.

#include <string>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class RotateTyre : public Component {
public:
    std::string axis = "x";  ///< "x", "y" or "z"; anything else turns nothing
    float speed = 0.0f;      ///< degrees per frame

    void Update() override;

    static void Reflect(ClassBuilder<RotateTyre>& c) {
        c.Field("axis", &RotateTyre::axis).Field("speed", &RotateTyre::speed);
    }
};

}  // namespace sniper
