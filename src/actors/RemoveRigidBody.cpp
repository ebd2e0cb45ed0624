/*
 * Freezes its object on collision by changing its own body and capsule.
 */
#include "actors/RemoveRigidBody.h"

#include "platform/object/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::RemoveRigidBody)

namespace sniper {

void RemoveRigidBody::OnCollisionEnter(const Collision&) {
    // A kinematic body ignores gravity, so it does not sink once its capsule is off.
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
}

}  // namespace sniper
