/*
 * Forwards each static query or setting to the physics world of whichever engine is current at
 * that moment, with a fallback result when there is none.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace sniper {
namespace {

// Looked up on every call and not cached, so a change of engine takes effect at the next call;
// callers must test the result for null.
PhysicsWorld* Current() {
    Engine* e = Engine::Current();
    return e ? e->GetService<PhysicsWorld>() : nullptr;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool includeTriggers) {
    PhysicsWorld* w = Current();
    // Without a world the && stops before the query and `hit` keeps whatever it held, so read it
    // only after a true result.
    return w && w->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      bool includeTriggers) {
    PhysicsWorld* w = Current();
    return w && w->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, bool includeTriggers) {
    PhysicsWorld* w = Current();
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              bool includeTriggers) {
    PhysicsWorld* w = Current();
    return w ? w->OverlapSphere(center, radius, layerMask, includeTriggers) : std::vector<Collider*>{};
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = Current();
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& g) {
    // Without a world the value is dropped, not kept for a later one.
    if (PhysicsWorld* w = Current()) w->SetGravity(g);
}

}  // namespace sniper
