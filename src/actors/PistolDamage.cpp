/*
 * Sorts what enters the shot's trigger by tag and spends the shot by switching off its own box
 * collider. Objects with other tags do not use it up.
 */
#include "actors/PistolDamage.h"

#include "actors/Civilian.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::PistolDamage)

namespace sniper {

void PistolDamage::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("Enemy")) {
        Spend();
    } else if (go->CompareTag("Civilian")) {
        Spend();
        // The tagged collider may sit on a child object, so the component is looked for up the
        // hierarchy.
        if (Civilian* civilian = go->GetComponentInParent<Civilian>()) {
            civilian->DamageTake(DamageCivil);
            civilian->AlertEnemy();
        }
    }
}

void PistolDamage::Spend() {
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace sniper
