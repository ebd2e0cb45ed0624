#include "weapon/FPSController.h"

#include <algorithm>
#include <cmath>

#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "weapon/TouchLinks.h"

SNIPER_COMPONENT(sniper::FPSController)

namespace sniper {

namespace {

constexpr int kCampaignMode = 0;

/// Where a player would put the crosshair on `target`: the middle of its own collider,
/// or its origin when it has none.
Vector3 AimPoint(const GameObject* target) {
    if (auto* collider = target->GetComponent<Collider>()) return collider->worldCenter();
    return target->transform()->position();
}

/// The runner's "aim PATH": the look controller turns the view; without one the main
/// camera simply looks at the object.
void AimHandler(GameObject* target) {
    if (!target) return;
    if (FPSController::instance) {
        FPSController::instance->AimAt(AimPoint(target));
    } else if (Camera* cam = Camera::main()) {
        cam->transform()->LookAt(AimPoint(target));
    }
}

}  // namespace

void FPSController::Start() {
    instance = this;
    if (Camera* cam = touchlinks::BriefingFpsCamera()) FPSCamera = cam;
    if (Camera* cam = touchlinks::BriefingGunViewCamera()) GunView = cam;
    camera_values();
    yawClamped_ = !(mode_selection_script::game_mode_number == kCampaignMode &&
                    Prefs().GetInt(keys::level_num) == kFreeYawMission);
    CurrentInput().aimHandler = AimHandler;
}

void FPSController::OnDestroy() {
    if (instance.get() != this) return;
    instance = nullptr;
    if (Engine::Current()) CurrentInput().aimHandler = nullptr;
}

void FPSController::Update() {
    const float dt = Time::deltaTime();

    // The gun's kick fades by a twentieth every frame.
    stunY += (0.0f - stunY) / kKickDecay;

    rotationXtemp = mouseDirection.x * sensitivityX * sensitivityXMult * dt;
    rotationYtemp = mouseDirection.y * sensitivityY * sensitivityYMult * dt;
    rotationX += rotationXtemp;
    rotationY += rotationYtemp;
    if (yawClamped_) rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);

    ApplyRotation();

    // The look input fades out, so the view glides to a stop after the finger lifts.
    const float fade = std::min(1.0f, smoothTime * dt);
    mouseDirection -= mouseDirection * fade;
}

void FPSController::ApplyRotation() {
    rotation = originalRotation * math::AngleAxis(rotationX, math::kUp) *
               math::AngleAxis(rotationY + stunY, -math::kRight);
    const Vector3 e = math::ToEuler(rotation);
    transform()->SetLocalRotation(math::Euler(e.x, e.y, 0.0f));
}

void FPSController::HideGun(bool show) {
    if (GunView) GunView->SetEnabled(show);
}

void FPSController::camera_values() {
    originalRotation = transform()->localRotation();
    // The yaw arc is laid around the starting pitch angle. The angle is taken signed
    // (a view tilted 5 degrees up is -5, not 355), so the starting direction always lies
    // inside the arc and the view never jumps on its first frame.
    const float pitch = math::WrapAngle(transform()->localEulerAngles().x);
    maximumX = pitch + kYawArc;
    minimumX = pitch - kYawArc;
    rotationX = rotationY = 0.0f;
    rotationXtemp = rotationYtemp = 0.0f;
    mouseDirection = {0, 0};
}

float FPSController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return math::Clamp(angle, min, max);
}

void FPSController::AimAt(const Vector3& point) {
    const Transform* eye = FPSCamera ? FPSCamera->transform() : transform();
    Vector3 direction = point - eye->position();
    if (glm::length(direction) < 1e-4f) return;

    // The direction in the frame of the view's centre: yaw about its up axis, pitch up.
    const Transform* parent = transform()->parent();
    const Quaternion centre = (parent ? parent->rotation() : math::kIdentity) * originalRotation;
    const Vector3 v = glm::inverse(centre) * direction;
    const float yaw = std::atan2(v.x, v.z) * math::kRad2Deg;
    const float pitch = std::atan2(v.y, std::hypot(v.x, v.z)) * math::kRad2Deg;

    rotationX = yawClamped_ ? ClampAngle(yaw, minimumX, maximumX) : yaw;
    rotationY = ClampAngle(pitch, minimumY, maximumY);
    rotationXtemp = rotationYtemp = 0.0f;
    mouseDirection = {0, 0};
    ApplyRotation();
}

}  // namespace sniper
