/*
 * Puts the camera at the mission's camera start point, waits a short delay, places it again and
 * then takes the mission's target, after which the per-frame step does the following. The step
 * does nothing while no target is set. With main_cam on, placement and sound are skipped and the
 * step uses whatever target is already assigned.
 */
#include "mission/briefing_cam_work.h"

#include "ads/_ads_manager.h"
#include "mission/mission_briefing_script.h"
#include "platform/object/GameObject.h"
#include "platform/object/Math.h"
#include "platform/schedule/Routine.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::briefing_cam_work)

namespace sniper {

void briefing_cam_work::Start() { StartRoutine(BeginFlight()); }

Routine briefing_cam_work::BeginFlight() {
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice && gameObjectCamera) {
        gameObjectCamera->fieldOfView = kLowTierFieldOfView;
        gameObjectCamera->farClipPlane = kLowTierFarClip;
    }

    // The first frames already show the mission from its camera point, not from wherever
    // the camera stands in the scene; the flight itself starts once the mission is in place.
    if (!main_cam) StandAtStartPoint();
    co_await WaitForSeconds(kStartDelay);
    if (main_cam) co_return;

    // Placed afresh after the wait, because the first call may have come before the mission was in
    // place. If there is still none, the routine ends and target keeps its value.
    Transform* points = StandAtStartPoint();
    if (!points) co_return;
    target = points->GetChild(mission_briefing_script::kCameraTargetChild);
    if (cam_move_sound) cam_move_sound->Play();
}

Transform* briefing_cam_work::StandAtStartPoint() {
    mission_briefing_script* briefing = mission_briefing_script::instance.get();
    GameObject* mission = briefing ? briefing->mylevel.get() : nullptr;
    if (!mission) return nullptr;
    Transform* points = mission->transform();
    // Children count from 0, so the target at child 1 needs at least two children; with one,
    // nothing moves.
    if (points->childCount() <= mission_briefing_script::kCameraTargetChild) return nullptr;
    const Transform* start = points->GetChild(mission_briefing_script::kCameraStartChild);
    transform()->SetPositionAndRotation(start->position(), start->rotation());
    return points;
}

void briefing_cam_work::Update() { Step(Time::deltaTime()); }

void briefing_cam_work::Step(float dt) {
    if (!target) return;
    Transform* self = transform();
    const Vector3 offset{0.0f, height, followBehind ? -distance : distance};
    const Vector3 wanted = target->TransformPoint(offset);
    // With damping 5 and a 0.02 s frame, the camera covers 0.1 of the remaining gap, so it slows
    // as it closes in.
    self->SetPosition(math::Lerp(self->position(), wanted, dt * damping));

    if (smoothRotation) {
        // Measured after the move, so the camera turns to face the target from its new position.
        const Vector3 toTarget = target->position() - self->position();
        if (glm::length(toTarget) <= 0.0f) return;  // standing on it: no direction to face
        const Quaternion wantedTurn = math::LookRotation(toTarget, target->up());
        self->SetRotation(math::Slerp(self->rotation(), wantedTurn, dt * rotationDamping));
    } else {
        self->LookAt(target.get(), target->up());
    }
}

}  // namespace sniper
