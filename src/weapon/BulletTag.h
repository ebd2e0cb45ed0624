#pragma once
// What the mission trigger volumes react to: an object tagged "Bullet" passing through.

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace sniper::bullettag {

inline constexpr const char* kBullet = "Bullet";

inline bool IsBullet(const Collider* other) { return other && other->gameObject()->CompareTag(kBullet); }

}  // namespace sniper::bullettag
