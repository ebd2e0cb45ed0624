/*
 * Polls the actor's health each frame and latches before its calls, so they run once.
 */
#include "levels/ActorDeathCall.h"

#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::ActorDeathCall)

namespace sniper {

void ActorDeathCall::Update() {
    if (called || !levelkit::HealthOut(gameObject())) return;
    called = true;
    for (MethodBinding& call : onDeath) call.Invoke();
}

}  // namespace sniper
