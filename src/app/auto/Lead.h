#pragma once
// Where to send the rifle's projectile at a walking or running target: a little ahead of its
// hips along its way, as far as the projectile's flight lets it move, but never off the body
// (the view's centre must still be on the target when the fire button goes down).

#include <algorithm>

#include "platform/object/Math.h"

namespace sniper::autoplay {

inline constexpr float kProjectileSpeed = 400.0f;  ///< units a second, the rifle's projectile
inline constexpr float kMaxLead = 0.22f;            ///< within the hips' radius
inline constexpr float kStillSpeed = 0.3f;          ///< slower than this, a target stands

inline Vector3 Lead(const Vector3& at, const Vector3& velocity, float distance) {
    Vector3 flat{velocity.x, 0.0f, velocity.z};
    const float speed = glm::length(flat);
    if (speed < kStillSpeed) return at;
    const float ahead = std::min(speed * distance / kProjectileSpeed, kMaxLead);
    return at + flat / speed * ahead;
}

}  // namespace sniper::autoplay
