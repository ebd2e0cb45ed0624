#pragma once
// A perspective camera on an object, looking along the object's forward (+z) with its up.
// The main camera is the first enabled camera (in the order they were enabled) whose
// object is tagged "MainCamera". Screen points are in pixels from the bottom-left corner
// of Input's screen size; viewport points are fractions (0 to 1) of this camera's rect.
// Without the camera service there is no main camera.

#include "platform/camera/ViewRay.h"
#include "platform/camera/ViewportRect.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;      ///< vertical, degrees
    float nearClipPlane = 0.3f;     ///< world units
    float farClipPlane = 1000.0f;   ///< world units; nothing further is drawn
    ViewportRect rect;              ///< where on the screen it draws
    float depth = 0.0f;             ///< drawing order: higher draws later, on top

    /// The main camera, or nullptr.
    static Camera* main();

    /// Width over height of the part of the screen it draws to.
    float aspect() const;
    /// The ray through a viewport point: from the camera's position, through the point.
    ViewRay ViewportPointToRay(const Vector2& viewportPoint) const;
    ViewRay ScreenPointToRay(const Vector2& screenPoint) const;
    /// Viewport x and y, and z the distance in front of the camera (negative: behind).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// Screen x and y in pixels, and z the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector2 ScreenToViewportPoint(const Vector2& screenPoint) const;
    Vector2 ViewportToScreenPoint(const Vector2& viewportPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<Camera>& c) {
        c.Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("rect", &Camera::rect)
            .Field("depth", &Camera::depth);
    }

private:
    /// tan of half the vertical and horizontal fields of view.
    Vector2 HalfExtents() const;
};

}  // namespace sniper
