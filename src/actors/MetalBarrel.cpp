/*
 * Swaps the whole barrel for its loose chunks in a single call, then schedules its own removal by
 * name. The barrel object stays active after the breakup, hidden and without collision, because
 * the delayed call belongs to a component on it.
 */
#include "actors/MetalBarrel.h"

#include "actors/PartsBlast.h"
#include "platform/object/GameObject.h"
#include "platform/object/Shape.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::MetalBarrel)

namespace sniper {

void MetalBarrel::Crushing() {
    if (FireFX) FireFX->SetActive(true);
    if (auto* body = GetComponent<Shape>()) body->visible = false;
    if (auto* col = GetComponent<Collider>()) col->SetEnabled(false);
    // With its collider off, a simulated body could drop through the ground, so forces no longer
    // move it.
    if (auto* rb = GetComponent<Rigidbody>()) rb->isKinematic = true;

    for (const Ref<GameObject>& chunk : Chunks) {
        if (!chunk) continue;
        // Activation comes before the throw, so the push acts on a chunk that is already live.
        chunk->SetActive(true);
        // With the default ChunksRotation of 20 and spin factors within ±5, each of the two
        // torques lies between -100 and 100.
        if (auto* rb = chunk->GetComponent<Rigidbody>()) partsblast::Throw(*rb, ExplosionForce, ChunksRotation);
    }
    if (DestroyAfterTime) Invoke("DestructObject", time);
}

void MetalBarrel::DestructObject() { Destroy(gameObject()); }

void MetalBarrel::Reflect(ClassBuilder<MetalBarrel>& c) {
    using M = MetalBarrel;
    c.Field("Chunks", &M::Chunks)
        .Field("BurningTime", &M::BurningTime)
        .Field("Health", &M::Health)
        .Field("ExplosionForce", &M::ExplosionForce)
        .Field("ChunksRotation", &M::ChunksRotation)
        .Field("BreakByClick", &M::BreakByClick)
        .Field("DestroyAfterTime", &M::DestroyAfterTime)
        .Field("time", &M::time)
        .Field("ExpLight", &M::ExpLight)
        .Field("FireFX", &M::FireFX)
        .Field("AutoDestroy", &M::AutoDestroy)
        .Field("AutoDestTime", &M::AutoDestTime)
        .Method("Crushing", &M::Crushing)
        .Method("DestructObject", &M::DestructObject);
}

}  // namespace sniper
