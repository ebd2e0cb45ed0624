/*
 * Builds, converts and steps rotations and vectors for the y-up, z-forward convention. Angles are
 * degrees at the interface and radians inside the trigonometric calls. Inputs without a direction,
 * and rounding just outside a function's domain, are caught before they can yield NaN.
 */
#include "platform/object/Math.h"

namespace sniper::math {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, SafeNormalize(axis));
}

Quaternion Euler(const Vector3& d) {
    Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, kRight);
    Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, kUp);
    Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, kForward);
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Values a hair below a full turn read as 0, so rounding noise does not show as 359.9999; -90
    // gives 270.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vector3 ToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    // In Ry * Rx * Rz this element is -sin(x). The clamp keeps rounding from pushing asin out of
    // its domain.
    float sx = Clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {  // looking straight up or down: put the whole turn into y
        // Here y and z turn about the same line and cannot be told apart: Euler angles (90, 30,
        // 10) read back as (90, 20, 0).
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = SafeNormalize(forward);
    if (glm::dot(z, z) == 0.0f) return kIdentity;
    Vector3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {  // forward parallel to up: pick any perpendicular
        x = glm::cross(std::abs(z.y) < 0.99f ? kUp : kForward, z);
    }
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the dot product is the cosine of
    // half the angle, hence the doubling below.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

float Angle(const Vector3& a, const Vector3& b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la == 0 || lb == 0) return 0.0f;
    return std::acos(Clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, this slerps one third of the way.
    return Slerp(from, to, maxDegrees / angle);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

float WrapAngle(float degrees) {
    float r = std::fmod(degrees + 180.0f, 360.0f);
    // Using <= puts the half turn at +180: both 180 and -180 give 180, while 190 gives -170.
    if (r <= 0) r += 360.0f;
    return r - 180.0f;
}

float DeltaAngle(float current, float target) { return WrapAngle(target - current); }

Vector3 SafeNormalize(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-12f ? v / len : Vector3{0, 0, 0};
}

}  // namespace sniper::math
