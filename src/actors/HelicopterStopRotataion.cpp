/*
 * On impact, stops the body from turning and from being moved by forces, then slows the rotors.
 * The body and each rotor are looked up separately, so a missing one does not prevent the other
 * changes.
 */
#include "actors/HelicopterStopRotataion.h"

#include "actors/RotateTyre.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::HelicopterStopRotataion)

namespace sniper {

void HelicopterStopRotataion::OnCollisionEnter(const Collision&) {
    if (auto* body = GetComponent<Rigidbody>()) {
        body->constraints = RigidbodyConstraints::FreezeRotation;
        body->isKinematic = true;
    }
    if (auto* rotor = GetComponent<RotateTyre>()) rotor->speed = kRotorSpeed;
    if (transform()->childCount() > 0)
        if (auto* rotor = transform()->GetChild(0)->gameObject()->GetComponent<RotateTyre>()) rotor->speed = kRotorSpeed;
}

}  // namespace sniper
