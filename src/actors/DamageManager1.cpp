/*
 * Watches health each frame and, once it has run out, sets the animator's death flag.
 */
#include "actors/DamageManager1.h"

#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"

SNIPER_COMPONENT(sniper::DamageManager1)

namespace sniper {

void DamageManager1::Update() {
    // The empty check comes first so that no index is drawn from an empty list.
    if (hp <= 0 && !deadbody.empty()) Dead(Random::Range(0, static_cast<int>(deadbody.size())));
}

void DamageManager1::Dead(int suffix) {
    if (suffix < 0 || suffix >= static_cast<int>(deadbody.size())) return;
    if (auto* anim = GetComponent<Animator>()) anim->SetBool("Death", true);
}

}  // namespace sniper
