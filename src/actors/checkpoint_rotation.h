#pragma once
// A checkpoint marker that turns about its own z axis at 20 degrees per second.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class checkpoint_rotation : public Component {
public:
    static constexpr float kDegreesPerSecond = 20.0f;

    void Update() override;

    static void Reflect(ClassBuilder<checkpoint_rotation>&) {}
};

}  // namespace sniper
