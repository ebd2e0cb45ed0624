/*
 * Eases a camera toward a spot offset from its target and turns it to face that target, working in
 * LateUpdate so that movement made in Update is already in place.
 */
#include "zombie/briefing_cam_zombie.h"

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::briefing_cam_zombie)

namespace sniper {

void briefing_cam_zombie::Start() {
    if (!main_cam && cam_move_sound) cam_move_sound->Play();
}

void briefing_cam_zombie::LateUpdate() {
    if (!target) return;
    const float dt = Time::deltaTime();
    // The offset is in the target's own space, so the camera swings round as the target turns.
    const Vector3 wanted = target->TransformPoint(Vector3{0, height, followBehind ? -distance : distance});
    // Covers a share of the remaining gap: damping 5 and a 0.02 s frame give a tenth. The clamp
    // keeps a frame longer than 0.2 s from overshooting.
    transform()->SetPosition(math::Lerp(transform()->position(), wanted, math::Clamp01(dt * damping)));

    const Vector3 look = target->position() - transform()->position();
    // With camera and target at the same point there is no direction to look along, so the
    // rotation is kept.
    if (look.x == 0 && look.y == 0 && look.z == 0) return;
    const Quaternion wantedRotation = math::LookRotation(look, target->up());
    if (smoothRotation)
        transform()->SetRotation(math::Slerp(transform()->rotation(), wantedRotation, dt * rotationDamping));
    else
        transform()->SetRotation(wantedRotation);
}

void briefing_cam_zombie::Reflect(ClassBuilder<briefing_cam_zombie>& c) {
    using B = briefing_cam_zombie;
    c.Field("target", &B::target)
        .Field("distance", &B::distance)
        .Field("height", &B::height)
        .Field("damping", &B::damping)
        .Field("smoothRotation", &B::smoothRotation)
        .Field("followBehind", &B::followBehind)
        .Field("rotationDamping", &B::rotationDamping)
        .Field("main_cam", &B::main_cam)
        .Field("cam_move_sound", &B::cam_move_sound);
}

}  // namespace sniper
