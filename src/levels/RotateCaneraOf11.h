#pragma once
// Turns its object to face along +x a tenth of a second after the start (the camera of the
// parachute mission looks up the street).

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class RotateCaneraOf11 : public Component {
public:
    static constexpr float kDelay = 0.1f;

    void Start() override { Invoke("Turn", kDelay); }
    void Turn();

    static void Reflect(ClassBuilder<RotateCaneraOf11>& c) { c.Method("Turn", &RotateCaneraOf11::Turn); }
};

}  // namespace sniper
