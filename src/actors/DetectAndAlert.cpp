/*
 * Turns a sight ray cast every frame and a bullet trigger into the same alert, passed to the Enemy
 * found through the parents.
 */
#include "actors/DetectAndAlert.h"

#include "actors/Enemy.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

SNIPER_COMPONENT(sniper::DetectAndAlert)

namespace sniper {

void DetectAndAlert::Update() {
    RaycastHit hit;
    // Only the collider the ray reports is tested, so another object reported instead of the
    // player raises no alert.
    if (Physics::Raycast(transform()->position(), transform()->forward(), hit, static_cast<float>(distance)) &&
        hit.collider && hit.collider->gameObject()->CompareTag("Player"))
        AlertEnemy();
}

void DetectAndAlert::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Bullet")) AlertEnemy();
}

void DetectAndAlert::AlertEnemy() {
    if (Enemy* enemy = GetComponentInParent<Enemy>()) enemy->AlertEnemy();
}

}  // namespace sniper
