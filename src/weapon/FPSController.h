#pragma once
// The look controller on the player's camera rig. It turns the rig by the look input it
// is given (the swipe, through the touch controller), lets the view glide to a stop once
// the finger lifts, absorbs the gun's vertical kick and keeps the view inside the allowed
// arc around the direction the rig faced when the mission set it up.
//
// Angles are degrees. `rotationX` is the accumulated yaw (about the up axis, positive to
// the right) and `rotationY` the accumulated pitch (about the left axis, positive up),
// both relative to `originalRotation`. The yaw arc is the starting pitch ± 50 degrees, the
// pitch arc ± 60 degrees. In campaign mission 37 the yaw is free.
//
// It also answers the runner's "aim PATH": the view turns to the object within the arc,
// as a player's swipe would, so the next shot's ray starts from the aimed view.

#include "platform/camera/Camera.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class FPSController : public Component {
public:
    static constexpr float kYawArc = 50.0f;  ///< yaw allowed each side of the starting pitch angle, degrees
    static constexpr float kKickDecay = 20.0f;  ///< the kick loses 1/20 of itself every frame
    static constexpr int kFreeYawMission = 37;  ///< the campaign mission whose yaw is not clamped

    static inline Ref<FPSController> instance;  ///< the well-known instance, published when it first runs

    // --- fields, in declaration order ------------------------------------------------
    Vector2 mouseDirection{0, 0};  ///< current look input (x yaw, y pitch); glides to 0
    Ref<Camera> FPSCamera;         ///< the player camera (the briefing's `fps_camera`)
    Ref<Camera> GunView;           ///< the camera that draws the gun model (the briefing's `GunViewCamera`)
    float sensitivityXMult = 1.0f;  ///< set every frame by the gun: zoom slows the look
    float sensitivityYMult = 1.0f;
    float sensitivityX = 5.0f;      ///< degrees per second per unit of look input
    float sensitivityY = 5.0f;
    float minimumX = -360.0f;       ///< yaw arc, degrees (set up from the starting pitch)
    float maximumX = 360.0f;
    float minimumY = -60.0f;        ///< pitch arc, degrees
    float maximumY = 60.0f;
    float noiseX = 0.0f, noiseY = 0.0f, Noise = 0.0f;  ///< no sway is applied
    float rotationX = 0.0f;         ///< accumulated yaw, degrees
    float rotationY = 0.0f;         ///< accumulated pitch, degrees
    float rotationXtemp = 0.0f;     ///< this frame's yaw increment
    float rotationYtemp = 0.0f;     ///< this frame's pitch increment
    Quaternion originalRotation{1, 0, 0, 0};  ///< the rig's local rotation at set-up: the centre of the arc
    float stunY = 0.0f;             ///< vertical kick, degrees (set by the gun per shot, decays per frame)
    float stunZ = 0.0f;
    float breathHolderValtarget = 1.0f;  ///< hold-breath target (no sway reads it)
    float smoothTime = 5.0f;        ///< fraction of the look input lost per second after release
    Quaternion rotation{1, 0, 0, 0};     ///< last computed rotation

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- operations ------------------------------------------------------------------
    /// Shows the gun-view camera exactly when `show` is true (hidden while zoomed).
    void HideGun(bool show);
    void Aim(Vector2 v) { mouseDirection = v; }
    void Holdbreath(float f) { breathHolderValtarget = f; }
    void Stun(float f) { stunY = f; }
    void StunZ(float f) { stunZ = f; }
    /// Takes the rig's current rotation as the centre of the view: the accumulated yaw and
    /// pitch start again from 0 and the yaw arc is the current pitch angle ± 50 degrees.
    void camera_values();
    /// `angle` brought into [-360, 360] by one turn, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    /// Turns the view toward a world point, within the arc, and stops any glide.
    void AimAt(const Vector3& point);
    /// Whether the yaw arc applies (it does not in campaign mission 37).
    bool yawClamped() const { return yawClamped_; }

    static void Reflect(ClassBuilder<FPSController>& c) {
        c.Field("mouseDirection", &FPSController::mouseDirection)
            .Field("FPSCamera", &FPSController::FPSCamera)
            .Field("GunView", &FPSController::GunView)
            .Field("sensitivityXMult", &FPSController::sensitivityXMult)
            .Field("sensitivityYMult", &FPSController::sensitivityYMult)
            .Field("sensitivityX", &FPSController::sensitivityX)
            .Field("sensitivityY", &FPSController::sensitivityY)
            .Field("minimumX", &FPSController::minimumX)
            .Field("maximumX", &FPSController::maximumX)
            .Field("minimumY", &FPSController::minimumY)
            .Field("maximumY", &FPSController::maximumY)
            .Field("noiseX", &FPSController::noiseX)
            .Field("noiseY", &FPSController::noiseY)
            .Field("Noise", &FPSController::Noise)
            .Field("rotationX", &FPSController::rotationX)
            .Field("rotationY", &FPSController::rotationY)
            .Field("rotationXtemp", &FPSController::rotationXtemp)
            .Field("rotationYtemp", &FPSController::rotationYtemp)
            .Field("stunY", &FPSController::stunY)
            .Field("stunZ", &FPSController::stunZ)
            .Field("breathHolderValtarget", &FPSController::breathHolderValtarget)
            .Field("smoothTime", &FPSController::smoothTime)
            .Method("HideGun", &FPSController::HideGun)
            .Method("Holdbreath", &FPSController::Holdbreath)
            .Method("Stun", &FPSController::Stun)
            .Method("StunZ", &FPSController::StunZ)
            .Method("camera_values", &FPSController::camera_values);
    }

private:
    void ApplyRotation();
    bool yawClamped_ = true;
};

}  // namespace sniper
