/*
 * Limits the turn by angle and times the rest on the point separately: Step does not touch the
 * clock, so the caller must also feed Track.
 */
#include "app/auto/ThumbAim.h"

#include <cmath>

namespace sniper::autoplay {

Vector3 ThumbAim::Step(const Vector3& eye, const Vector3& forward, const Vector3& wanted, float dt) {
    const Vector3 to = wanted - eye;
    const float distance = glm::length(to);
    // With the eye practically on the point there is no direction to turn to.
    if (distance < 1e-4f) return wanted;
    // At 60 degrees a second, a frame of 0.02 s allows 1.2 degrees.
    const float maxStep = kTurnSpeed * dt;
    const float off = math::Angle(forward, to);
    if (off <= maxStep) return wanted;
    const Quaternion now = math::LookRotation(forward);
    const Quaternion goal = math::LookRotation(to);
    const Quaternion between = math::RotateTowards(now, goal, maxStep);
    return eye + (between * math::kForward) * distance;
}

void ThumbAim::Track(bool onPoint, double now) {
    if (!onPoint) {
        onSince_ = -1;
    } else if (onSince_ < 0) {
        // Only the first frame on the point sets the time; later ones leave it, so the rest adds
        // up.
        onSince_ = now;
    }
}

}  // namespace sniper::autoplay
