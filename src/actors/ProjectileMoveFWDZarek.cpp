/*
 * Drives the object forward every frame, through its rigid body when it has one, until the first
 * trigger contact latches `hit` and destroys it.
 */
#include "actors/ProjectileMoveFWDZarek.h"

#include "platform/object/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::ProjectileMoveFWDZarek)

namespace sniper {

void ProjectileMoveFWDZarek::Update() {
    if (hit) return;
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetVelocity(transform()->forward() * speed);
    } else {
        // Without a body the step is scaled by frame time: speed 50 at 0.02 s moves 1 unit.
        transform()->SetPosition(transform()->position() + transform()->forward() * (speed * Time::deltaTime()));
    }
}

void ProjectileMoveFWDZarek::OnTriggerEnter(Collider*) {
    if (hit) return;
    hit = true;
    Destroy(gameObject());
}

}  // namespace sniper
