#pragma once
// What the health and projectile code needs from the player's current gun: its damage per
// hit, the head-shot badge and the blood spray at a wound. The gun lives in another
// folder; it is reached by class name, so a scene without a gun simply skips these steps.

#include <cmath>

#include "actors/ComponentByName.h"
#include "platform/object/Math.h"

#if __has_include("weapon/GunHanddle.h")
#include "weapon/Gun.h"
#include "weapon/GunHanddle.h"
#define SNIPER_HAS_GUN_HANDDLE 1
#endif

namespace sniper::gunlink {

/// The gun in use: the enabled `Gun` (or derived) on an active object, or nullptr.
/// In zombie mode only the weapon in the player's hands is active.
inline Component* CurrentGun() {
#ifdef SNIPER_HAS_GUN_HANDDLE
    if (GunHanddle::instance && GunHanddle::instance->CurrentGun) return GunHanddle::instance->CurrentGun.get();
#endif
    return byname::Find("Gun");
}

/// The current gun's damage per hit, truncated to whole points; 0 without a gun.
inline int GunDamage() {
    Component* gun = CurrentGun();
    return gun ? static_cast<int>(std::trunc(byname::FloatField(gun, "gun_damage"))) : 0;
}

/// Shows the head-shot badge and its sound.
inline void HeadShot() { byname::Call(CurrentGun(), "head_shot_responsive"); }

/// Blood spray at a world point on the body.
inline void SetClot(const Vector3& point) {
#ifdef SNIPER_HAS_GUN_HANDDLE
    if (auto* gun = dynamic_cast<Gun*>(CurrentGun())) gun->Set_Clot(point.x, point.y, point.z);
#else
    (void)point;  // three arguments cannot go through a call by name
#endif
}

}  // namespace sniper::gunlink
