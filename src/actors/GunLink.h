#pragma once
// What the health and projectile code needs from the player's current gun: its damage per
// hit, the head-shot badge and the blood spray at a wound. A scene without a gun simply
// skips these steps.

#include <cmath>

#include "platform/object/Math.h"
#include "platform/object/World.h"

#include "weapon/Gun.h"
#include "weapon/GunHanddle.h"

namespace sniper::gunlink {

/// The gun in use: the enabled `Gun` (or derived) on an active object, or nullptr.
/// In zombie mode only the weapon in the player's hands is active.
inline Gun* CurrentGun() {
    if (GunHanddle::instance && GunHanddle::instance->CurrentGun) return GunHanddle::instance->CurrentGun.get();
    return FindObjectOfType<Gun>();
}

/// The current gun's damage per hit, truncated to whole points; 0 without a gun.
inline int GunDamage() {
    Gun* gun = CurrentGun();
    return gun ? static_cast<int>(std::trunc(gun->gun_damage)) : 0;
}

/// Shows the head-shot badge and its sound.
inline void HeadShot() {
    if (Gun* gun = CurrentGun()) gun->head_shot_responsive();
}

/// Blood spray at a world point on the body.
inline void SetClot(const Vector3& point) {
    if (Gun* gun = CurrentGun()) gun->Set_Clot(point.x, point.y, point.z);
}

}  // namespace sniper::gunlink
