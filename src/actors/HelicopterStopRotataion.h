#pragma once
// A shot-down helicopter: when it hits something its body stops tumbling (rotation frozen,
// kinematic) and its rotors, on its own object and its first child, slow to 0.5 degrees
// a frame.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class HelicopterStopRotataion : public Component {
public:
    static constexpr float kRotorSpeed = 0.5f;  ///< degrees per frame after the crash

    void OnCollisionEnter(const Collision& collision) override;

    static void Reflect(ClassBuilder<HelicopterStopRotataion>&) {}
};

}  // namespace sniper
