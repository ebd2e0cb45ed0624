#pragma once
// How Rigidbody::AddForce and AddTorque read their vector.

namespace sniper {

enum class ForceMode {
    Force,          ///< continuous, mass-dependent: newtons (N·m for torque) over the step
    Acceleration,   ///< continuous, mass-independent: units/s² (rad/s² for torque)
    Impulse,        ///< instant, mass-dependent: N·s
    VelocityChange  ///< instant, mass-independent: units/s (rad/s for torque)
};

}  // namespace sniper
