#pragma once
// The briefing camera: while the briefing is up it flies from the mission's camera start
// point toward the mission's target and keeps following it from behind and above,
// easing its position and turn every frame. On devices below the high tier it draws a
// narrower, shorter view.
//
// Follow step, every frame with a target: the wanted position is the target's local point
// (0, height, -distance) (+distance when not following behind) in world space; the camera
// moves a fraction clamp(frame time × damping, 0, 1) of the way there and turns toward the
// target (eased by frame time × rotationDamping with smoothRotation, at once otherwise).

#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Routine;

class briefing_cam_work : public Component {
public:
    static constexpr float kLowTierFieldOfView = 40.0f;  ///< degrees, below the high tier
    static constexpr float kLowTierFarClip = 400.0f;     ///< world units, below the high tier
    static constexpr float kStartDelay = 0.1f;           ///< the mission is in place by then

    Ref<Transform> target;          ///< the transform followed
    float distance = 3.0f;          ///< behind (or in front of) the target, units
    float height = 3.0f;            ///< above the target, units
    float damping = 5.0f;           ///< position easing, per second
    bool smoothRotation = true;     ///< ease the turn instead of looking straight at it
    bool followBehind = true;       ///< stay behind the target (in front when false)
    float rotationDamping = 10.0f;  ///< turn easing, per second
    bool main_cam = false;          ///< keep the designer's target instead of the mission's
    Ref<AudioSource> cam_move_sound;   ///< played as the flight starts
    Ref<Camera> gameObjectCamera;      ///< the camera drawn

    void Start() override;
    void Update() override;

    /// One follow step of `dt` seconds toward the target.
    void Step(float dt);

    static void Reflect(ClassBuilder<briefing_cam_work>& c) {
        using B = briefing_cam_work;
        c.Field("target", &B::target)
            .Field("distance", &B::distance)
            .Field("height", &B::height)
            .Field("damping", &B::damping)
            .Field("smoothRotation", &B::smoothRotation)
            .Field("followBehind", &B::followBehind)
            .Field("rotationDamping", &B::rotationDamping)
            .Field("main_cam", &B::main_cam)
            .Field("cam_move_sound", &B::cam_move_sound)
            .Field("gameObjectCamera", &B::gameObjectCamera);
    }

private:
    Routine BeginFlight();
    /// Puts the camera at the mission's camera start point; the mission's transform, or
    /// nullptr (nothing moved) without a mission or its camera points.
    Transform* StandAtStartPoint();
};

}  // namespace sniper
