/*
 * destroy_success is the guarded path: it releases the vehicle to gravity if asked, calls destroy
 * to throw the parts and schedules end_mission, which passes the death on to the vehicle's
 * DamageManager. destroy neither checks nor sets `destroyed`, so after a direct call
 * destroy_success still runs in full. Missing components are skipped one by one, so a car and a
 * helicopter can share this code.
 */
#include "actors/_explosion.h"

#include "actors/DamageManager.h"
#include "actors/FlyingEnemy.h"
#include "actors/PartsBlast.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::_explosion)

namespace sniper {

void _explosion::destroy_success() {
    // Later hits on the same vehicle end here, so end_mission is scheduled from this path only
    // once.
    if (destroyed) return;
    if (auto* flying = GetComponent<FlyingEnemy>()) flying->SetEnabled(false);
    if (turn_gravity_on) {
        if (auto* rb = GetComponent<Rigidbody>()) {
            // Both settings are needed, since a kinematic body ignores gravity.
            rb->isKinematic = false;
            rb->useGravity = true;
            turn_gravity_on = false;
        }
    }
    // The count is checked first because GetChild(0) needs a child to return.
    if (has_indicator && transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    destroy();
    Invoke("end_mission", kEndDelay);
    destroyed = true;
    if (heliSound) {
        heliSound->Stop();
        heliSound->loop = false;
    }
}

void _explosion::destroy() {
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (fire_particles) fire_particles->SetActive(true);
    for (const Ref<GameObject>& part : parts) {
        if (!part) continue;
        if (auto* capsule = part->GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
        if (auto* rb = part->GetComponent<Rigidbody>()) {
            // Forces do not move a kinematic body, so this has to come before Throw.
            rb->isKinematic = false;
            partsblast::Throw(*rb, ExplosionForce, ChunksRotation);
        }
    }
}

void _explosion::end_mission() {
    // No collider was struck at this point, so no hit transform is passed.
    if (auto* health = GetComponent<DamageManager>()) health->ApplyDamage(kEndDamage, nullptr);
}

void _explosion::Reflect(ClassBuilder<_explosion>& c) {
    using E = _explosion;
    c.Field("parts", &E::parts)
        .Field("ExplosionForce", &E::ExplosionForce)
        .Field("ChunksRotation", &E::ChunksRotation)
        .Field("fire_particles", &E::fire_particles)
        .Field("destroyed", &E::destroyed)
        .Field("turn_gravity_on", &E::turn_gravity_on)
        .Field("has_indicator", &E::has_indicator)
        .Field("heliSound", &E::heliSound)
        .Method("destroy_success", &E::destroy_success)
        .Method("destroy", &E::destroy)
        .Method("end_mission", &E::end_mission);
}

}  // namespace sniper
