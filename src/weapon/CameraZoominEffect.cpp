/*
 * Looks up the gun through the shared root once, then each frame moves in a straight line towards
 * the goal its Zooming flag selects; without a goal it stays put.
 */
#include "weapon/CameraZoominEffect.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::CameraZoominEffect)

namespace sniper {

void CameraZoominEffect::Start() {
    gun = transform()->root()->gameObject()->GetComponentInChildren<Gun>(true);
}

void CameraZoominEffect::Update() {
    const Ref<GameObject>& goal = gun && gun->Zooming ? Scope_of_gun_point : gun_back_position;
    if (!goal) return;
    Vector3 here = transform()->position();
    Vector3 to = goal->transform()->position() - here;
    float step = kSpeed * Time::deltaTime();
    float left = glm::length(to);
    // Lands exactly on the goal once the step covers the remaining distance, which prevents
    // overshoot.
    transform()->SetPosition(left <= step || left == 0.0f ? here + to : here + to * (step / left));
}

}  // namespace sniper
