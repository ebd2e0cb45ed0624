/*
 * Checks health every frame and leaves a corpse copy where the actor stands; the actor itself is
 * not removed here.
 */
#include "actors/damage_manager_1.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::damage_manager_1)

namespace sniper {

void damage_manager_1::Update() {
    if (hp <= 0) MakeCorpse();
}

void damage_manager_1::MakeCorpse() {
    if (corpseMade_ || deadbody.empty() || !deadbody.front()) return;
    // Health stays at zero or below on later frames, so without this latch each of them would add
    // a corpse.
    corpseMade_ = true;
    Instantiate(deadbody.front(), transform()->position(), transform()->rotation());
}

}  // namespace sniper
