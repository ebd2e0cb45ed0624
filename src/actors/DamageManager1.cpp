#include "actors/DamageManager1.h"

#include "actors/CorpsePose.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"

SNIPER_COMPONENT(sniper::DamageManager1)

namespace sniper {

void DamageManager1::Update() {
    if (hp <= 0 && !deadbody.empty()) Dead(Random::Range(0, static_cast<int>(deadbody.size())));
}

void DamageManager1::ApplyDamage(int damage, Vector3, float distance) {
    if (hp <= 0) return;
    distancedamage = distance;
    hp -= damage;
}

void DamageManager1::ApplyDamage(int damage, Vector3 velosity, float distance, int suffix) {
    ApplyDamage(damage, velosity, distance);
    if (hp <= 0) Dead(suffix);
}

void DamageManager1::Dead(int suffix) {
    if (suffix < 0 || suffix >= static_cast<int>(deadbody.size())) return;
    if (auto* anim = GetComponent<Animator>()) anim->SetBool("Death", true);
}

void DamageManager1::CopyTransformsRecurse(Transform* source, GameObject* destination) {
    sniper::CopyTransformsRecurse(source, destination);
}

}  // namespace sniper
