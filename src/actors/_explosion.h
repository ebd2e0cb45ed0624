#pragma once
// A vehicle's destruction: a car or a helicopter hit by the rifle (or driven into a fail
// trigger) throws its parts off under physics, lights its fire and, two seconds later,
// dies on its own health component, so that its death counts like any target's.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class _explosion : public Component {
public:
    static constexpr float kEndDelay = 2.0f;  ///< destruction → the vehicle's death, s
    static constexpr int kEndDamage = 100;    ///< what the vehicle's health takes then

    std::vector<Ref<GameObject>> parts;  ///< the loose pieces, each with a rigid body
    float ExplosionForce = 200.0f;       ///< push on each part, along its backward axis
    float ChunksRotation = 20.0f;        ///< spin on each part, times a random factor
    Ref<GameObject> fire_particles;      ///< shown when the parts fly
    bool destroyed = false;              ///< the vehicle has been destroyed
    bool turn_gravity_on = false;        ///< a flying vehicle falls when destroyed
    bool has_indicator = false;          ///< the first child is a target marker to hide
    Ref<AudioSource> heliSound;          ///< the rotor or engine loop, stopped for good

    /// The vehicle's destruction, once.
    void destroy_success();
    /// Throws the parts off and lights the fire (also called by fail triggers).
    void destroy();
    /// The vehicle's own health takes its last blow.
    void end_mission();

    static void Reflect(ClassBuilder<_explosion>& c);
};

}  // namespace sniper
