/*
 * Start gathers the rigid bodies in this hierarchy and makes them kinematic; Update releases them
 * once the delay has passed, then disables the component so the release happens once.
 */
#include "actors/Explosion.h"

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::Explosion)

namespace sniper {

void Explosion::Start() {
    currentTime = static_cast<float>(Time::time());
    // Drops entries already in the reflected list, so no piece is held twice.
    bodies.clear();
    for (Rigidbody* rb : gameObject()->GetComponentsInChildren<Rigidbody>(true)) bodies.emplace_back(rb);
    SetKinematic(true);
}

void Explosion::Update() {
    // Started at 10 s with a delay of 2, the pieces stay held through 12 s exactly.
    if (Time::time() <= currentTime + time) return;
    SetKinematic(false);
    SetEnabled(false);
}

void Explosion::SetKinematic(bool kinematic) {
    for (const Ref<Rigidbody>& rb : bodies)
        if (rb) rb->isKinematic = kinematic;
}

void Explosion::Reflect(ClassBuilder<Explosion>& c) {
    c.Field("bodies", &Explosion::bodies).Field("time", &Explosion::time).Field("currentTime", &Explosion::currentTime);
}

}  // namespace sniper
