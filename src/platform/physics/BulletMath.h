/*
 * Copies vectors and quaternions between glm and Bullet component by component, with no change of
 * axes or scale.
 */
#pragma once
// Private: conversions between the game's glm types and Bullet's.

#include <btBulletDynamicsCommon.h>

#include "platform/object/Math.h"

namespace sniper::bullet {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// Set by name because glm's four-number constructor normally takes w first, while Bullet's takes
// it last.
inline Quaternion FromBt(const btQuaternion& q) {
    Quaternion r;
    r.x = q.x();
    r.y = q.y();
    r.z = q.z();
    r.w = q.w();
    return r;
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace sniper::bullet
