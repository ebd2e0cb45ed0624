#include "actors/damage_manager_1.h"

#include "actors/CorpsePose.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::damage_manager_1)

namespace sniper {

void damage_manager_1::Update() {
    if (hp <= 0) MakeCorpse();
}

void damage_manager_1::ApplyDamage(int damage, Vector3, float distance) {
    if (hp <= 0) return;
    distancedamage = distance;
    hp -= damage;
}

void damage_manager_1::ApplyDamage(int damage, Vector3 velosity, float distance, int) {
    ApplyDamage(damage, velosity, distance);
    if (hp <= 0) MakeCorpse();
}

void damage_manager_1::MakeCorpse() {
    if (corpseMade_ || deadbody.empty() || !deadbody.front()) return;
    corpseMade_ = true;
    Instantiate(deadbody.front(), transform()->position(), transform()->rotation());
}

void damage_manager_1::CopyTransformsRecurse(Transform* source, GameObject* destination) {
    sniper::CopyTransformsRecurse(source, destination);
}

}  // namespace sniper
