#pragma once
// The jointed figure drawn for an animated actor (a capsule body with an animator): a
// torso, a head, two arms and two legs of two segments each, posed from the animator's
// state and its normalised time. The pose families a player must tell apart at a glance
// are: standing, walking, running, in cover (crouched), shooting (arms up to the gun),
// hit, panicking, praying (kneeling) and dead (fallen flat).
#include <string_view>
#include <vector>

#include "platform/object/Math.h"

namespace sniper::desktop {

enum class PoseFamily { Stand, Walk, Run, Cover, Shoot, Hit, Panic, Pray, Death };

/// The family a state of the actors' animator graphs belongs to ("DeathAnim3": Death).
PoseFamily FamilyOfState(std::string_view state);

struct Limb {
    enum class Kind { Box, Sphere } kind = Kind::Box;
    Matrix4 local{1.0f};  ///< unit box or unit sphere to the figure's local space
};

/// The figure for a body `height` units tall (its capsule's height, centred on the object's
/// origin) in `family` at normalised time `t` (grows past 1 on looping states).
std::vector<Limb> PoseFigure(PoseFamily family, float t, float height, float width);

}  // namespace sniper::desktop
