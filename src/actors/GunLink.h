#pragma once
// What the health and projectile code needs from the player's current gun: its damage per
// hit, the head-shot badge and the blood spray at a wound. The gun lives in another
// folder; it is reached by class name, so a scene without a gun simply skips these steps.

#include <cmath>

#include "actors/ComponentByName.h"
#include "platform/object/Math.h"

namespace sniper::gunlink {

/// The gun in use: the enabled `Gun` (or derived) on an active object, or nullptr.
/// In zombie mode only the weapon in the player's hands is active.
inline Component* CurrentGun() { return byname::Find("Gun"); }

/// The current gun's damage per hit, truncated to whole points; 0 without a gun.
inline int GunDamage() {
    Component* gun = CurrentGun();
    return gun ? static_cast<int>(std::trunc(byname::FloatField(gun, "gun_damage"))) : 0;
}

/// Shows the head-shot badge and its sound.
inline void HeadShot() { byname::Call(CurrentGun(), "head_shot_responsive"); }

/// Blood spray at a world point on the body.
inline void SetClot(const Vector3& point) {
    // when Gun exists: its Set_Clot(point.x, point.y, point.z) (three arguments cannot go
    // through a call by name)
    (void)point;
}

}  // namespace sniper::gunlink
