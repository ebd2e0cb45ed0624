/*
 * Alerts the parent Enemy through two paths: a sight ray that works once and a bullet trigger that
 * spent_ does not gate.
 */
#include "actors/DetectAndAlert1.h"

#include "actors/Enemy.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

SNIPER_COMPONENT(sniper::DetectAndAlert1)

namespace sniper {

void DetectAndAlert1::Update() {
    if (spent_) return;
    RaycastHit hit;
    if (Physics::Raycast(transform()->position(), transform()->forward(), hit, static_cast<float>(distance)) &&
        hit.collider && hit.collider->gameObject()->CompareTag("Terrorist")) {
        AlertEnemy();
        // Destroy takes effect only at the frame's end, so spent_ keeps any further Update before
        // then from alerting again.
        spent_ = true;
        Destroy(this);
    }
}

void DetectAndAlert1::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Bullet")) AlertEnemy();
}

void DetectAndAlert1::AlertEnemy() {
    if (Enemy* enemy = GetComponentInParent<Enemy>()) enemy->AlertEnemy();
}

}  // namespace sniper
