#pragma once
// The blast of a fuel barrel, a vehicle's tank or the mortar's shell: everything that a
// sphere of `radius` around the object touches is hurt. People (the ordinary health
// component) take 1000 per collider in the sphere, zombies lose 500 per collider and bring
// points to the zombie game. A barrel goes off once and breaks into chunks; the mortar's
// shell goes off every time it lands.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class explosive_barrel : public Component {
public:
    static constexpr int kPeopleDamage = 1000;  ///< per collider of an ordinary actor in the sphere
    static constexpr int kZombieDamage = 500;   ///< per collider of a zombie in the sphere
    static constexpr int kGiantPoints = 50;     ///< zombie-game points per giant collider
    static constexpr int kZombiePoints = 20;    ///< zombie-game points per other zombie collider

    float radius = 5.0f;                 ///< blast radius, world units
    float power = 10.0f;                 ///< designer value; the blast does not read it
    bool this_is_mortor_rocket = false;  ///< the mortar's shell: can go off again
    bool has_indicator = false;          ///< the first child is a target marker, hidden by the blast
    bool destroyed = false;              ///< has gone off (never set for the mortar's shell)

    /// The blast; a barrel that has gone off does nothing more.
    void explode();

    static void Reflect(ClassBuilder<explosive_barrel>& c);

private:
    void HurtEverythingAround();
};

}  // namespace sniper
