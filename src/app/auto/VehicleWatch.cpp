/*
 * Follows one enemy vehicle and estimates its velocity from how far it moves between calls. Watch
 * has to run each frame, since Driving and AimPoint rely on the velocity it leaves behind. The
 * vehicle picked is kept while its reference holds, until Reset.
 */
#include "app/auto/VehicleWatch.h"

#include "app/auto/Lead.h"
#include "mission/mission_initial_work.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"

namespace sniper::autoplay {

namespace {
Collider* BodyOf(const GameObject& vehicle) {
    for (Collider* part : vehicle.GetComponentsInChildren<Collider>())
        if (part->gameObject()->name() == VehicleWatch::kBodyName && part->IsActiveAndEnabled()) return part;
    return nullptr;
}
}  // namespace

void VehicleWatch::Reset() {
    vehicle_.reset();
    body_.reset();
    velocity_ = lastPos_ = Vector3{0, 0, 0};
    seen_ = false;
}

void VehicleWatch::Watch(float dt) {
    if (!vehicle_) {
        const mission_initial_work* roster = mission_initial_work::instance.get();
        if (!roster) return;
        for (const Ref<GameObject>& vehicle : roster->enemy_vehicle) {
            if (!vehicle || !vehicle->activeInHierarchy()) continue;
            // The first active vehicle in roster order that has a usable body is taken; one
            // without is passed over.
            if (Collider* body = BodyOf(*vehicle)) {
                vehicle_ = vehicle;
                body_ = Ref<Collider>(body);
                break;
            }
        }
        if (!vehicle_) return;
    }
    const Vector3 at = vehicle_->transform()->position();
    // Smooths out jitter by keeping 70% of the old value: at a steady 10 units a second the
    // estimate reads 3, then 5.1. The first sighting has no earlier position, and a dt of 0 would
    // divide by zero.
    if (seen_ && dt > 0) velocity_ = velocity_ * 0.7f + (at - lastPos_) / dt * 0.3f;
    lastPos_ = at;
    seen_ = true;
}

Collider* VehicleWatch::Driving() const {
    if (!vehicle_ || !body_ || !vehicle_->activeInHierarchy() || !body_->IsActiveAndEnabled()) return nullptr;
    // Height is left out, so bouncing on the spot does not count as driving.
    const float speed = glm::length(Vector3{velocity_.x, 0.0f, velocity_.z});
    return speed >= kDrivingSpeed ? body_.get() : nullptr;
}

Vector3 VehicleWatch::AimPoint(const Collider& body, const Vector3& eye) const {
    const Vector3 at = body.worldCenter();
    // At 10 units a second and 8 units away the lead is 0.2; at 100 units it would be 2.5 and is
    // capped at kMaxLead.
    return Lead(at, velocity_, glm::length(at - eye));
}

}  // namespace sniper::autoplay
