/*
 * Runs a repeating shot cycle in which `fire` is the handshake: Update lowers it and starts the
 * routine, and the routine raises it again when the shot is done. A missing bullet or muzzle skips
 * the shot but not the cycle.
 */
#include "weapon/gunNewBehaviourScript.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::gunNewBehaviourScript)

namespace sniper {

void gunNewBehaviourScript::Update() {
    if (!fire) return;
    // Lowered before the routine starts, or every frame of the one-second wait would start another
    // shot.
    fire = false;
    StartRoutine(FireOnce());
}

Routine gunNewBehaviourScript::FireOnce() {
    if (anim) anim->SetBool("Fire", true);
    co_await WaitForSeconds(kInterval);
    if (bullet && start_point) {
        Transform* muzzle = start_point->transform();
        // Position and rotation come from the muzzle, while the push follows this object's own
        // forward axis.
        if (GameObject* shot = Instantiate(bullet, muzzle->position(), muzzle->rotation()))
            if (auto* rb = shot->GetComponent<Rigidbody>()) rb->AddForce(transform()->forward() * bullet_force);
    }
    if (anim) anim->SetBool("Fire", false);
    fire = true;
}

void gunNewBehaviourScript::Reflect(ClassBuilder<gunNewBehaviourScript>& c) {
    using G = gunNewBehaviourScript;
    c.Field("bullet", &G::bullet)
        .Field("start_point", &G::start_point)
        .Field("anim", &G::anim)
        .Field("bullet_force", &G::bullet_force)
        .Field("fire", &G::fire);
}

}  // namespace sniper
