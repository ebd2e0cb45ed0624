/*
 * Offsets the object from a rest position captured on enable, redrawing the offset each frame from
 * that fixed point so it cannot drift.
 */
#include "weapon/CameraShake.h"

#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::CameraShake)

namespace sniper {

void CameraShake::OnEnable() {
    rest_ = transform()->localPosition();
    elapsed_ = 0.0f;
}

void CameraShake::LateUpdate() {
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= duration) {
        SetEnabled(false);  // settles back in OnDisable
        return;
    }
    // With the defaults, 0.25 seconds in, reach is 0.08 * 0.5 = 0.04.
    float reach = magnitude * (1.0f - elapsed_ / duration);
    Vector3 offset{Random::Range(-reach, reach), Random::Range(-reach, reach), 0.0f};
    transform()->SetLocalPosition(rest_ + offset);
}

void CameraShake::OnDisable() { transform()->SetLocalPosition(rest_); }

}  // namespace sniper
