/*
 * Keeps enabled cameras registered with the camera service and converts points between world,
 * viewport and screen. The screen conversions are built on the viewport ones, and both the rays
 * and the projection take their view size from HalfExtents, so the two directions agree. Small
 * helpers keep divisors away from zero.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/CameraService.h"
#include "platform/input/Input.h"

SNIPER_COMPONENT(sniper::Camera)

namespace sniper {

namespace {
constexpr float kTiny = 1e-6f;

// Keeps the sign, so a point just behind the camera stays behind: 0 becomes 1e-6 and -1e-9 becomes
// -1e-6.
float NonZero(float v) { return std::abs(v) < kTiny ? (v < 0 ? -kTiny : kTiny) : v; }

Vector2 ScreenSize() {
    Vector2 size = CurrentInput().screenSize;
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}
}  // namespace

Camera* Camera::main() {
    CameraService* service = CameraService::Current();
    if (!service) return nullptr;
    // The list is in enabling order, so the first match is the main camera; the null test skips
    // refs whose camera is gone.
    for (const Ref<Camera>& camera : service->cameras())
        if (camera && camera->gameObject()->CompareTag(kMainCameraTag)) return camera.get();
    return nullptr;
}

float Camera::aspect() const {
    Vector2 screen = ScreenSize();
    float w = screen.x * rect.width, h = screen.y * rect.height;
    // A 1920x1080 screen with a rect 0.5 wide and 1 high gives 960 / 1080, about 0.89. A collapsed
    // rect counts as square.
    return std::abs(w) < kTiny || std::abs(h) < kTiny ? 1.0f : std::abs(w / h);
}

Vector2 Camera::HalfExtents() const {
    // The tangent of the half angle grows without bound as the field of view nears 180 degrees,
    // hence the clamp. 60 degrees gives tan(30), about 0.577.
    float fov = std::clamp(fieldOfView, 1e-3f, 179.0f);
    float tanY = std::tan(0.5f * fov * math::kDeg2Rad);
    return {tanY * aspect(), tanY};
}

ViewRay Camera::ViewportPointToRay(const Vector2& viewportPoint) const {
    Vector2 half = HalfExtents();
    // Maps 0..1 to -1..1 on a plane one unit ahead: (0.5, 0.5) becomes (0, 0, 1), straight
    // forward.
    Vector3 local{(2.0f * viewportPoint.x - 1.0f) * half.x, (2.0f * viewportPoint.y - 1.0f) * half.y, 1.0f};
    return ViewRay{transform()->position(), glm::normalize(transform()->rotation() * local)};
}

ViewRay Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 local = glm::inverse(transform()->rotation()) * (world - transform()->position());
    Vector2 half = HalfExtents();
    // Only the divisor is nudged; the z returned is the unchanged distance.
    float z = NonZero(local.z);
    return {0.5f * (local.x / (z * half.x) + 1.0f), 0.5f * (local.y / (z * half.y) + 1.0f), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    Vector2 screen = ViewportToScreenPoint({viewport.x, viewport.y});
    return {screen.x, screen.y, viewport.z};
}

Vector2 Camera::ScreenToViewportPoint(const Vector2& screenPoint) const {
    Vector2 screen = ScreenSize();
    return {(screenPoint.x / screen.x - rect.x) / NonZero(rect.width),
            (screenPoint.y / screen.y - rect.y) / NonZero(rect.height)};
}

Vector2 Camera::ViewportToScreenPoint(const Vector2& viewportPoint) const {
    Vector2 screen = ScreenSize();
    return {(rect.x + viewportPoint.x * rect.width) * screen.x, (rect.y + viewportPoint.y * rect.height) * screen.y};
}

void Camera::OnEnable() {
    if (CameraService* service = CameraService::Current()) service->Register(*this);
}

void Camera::OnDisable() {
    if (CameraService* service = CameraService::Current()) service->Unregister(*this);
}

}  // namespace sniper
