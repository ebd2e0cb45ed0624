#pragma once
// How a blast throws a loose piece (a barrel chunk, a vehicle's door): pushed along its own
// backward axis and spun about its own forward and right axes by random amounts.

#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"

namespace sniper::partsblast {

inline constexpr float kSpinRange = 5.0f;  ///< spin factors are drawn uniformly from ±this

inline void Throw(Rigidbody& rb, float force, float rotation) {
    const Vector3 forward{0, 0, 1}, right{1, 0, 0};
    rb.AddRelativeForce(forward * -force);
    rb.AddRelativeTorque(forward * -rotation * Random::Range(-kSpinRange, kSpinRange));
    rb.AddRelativeTorque(right * -rotation * Random::Range(-kSpinRange, kSpinRange));
}

}  // namespace sniper::partsblast
