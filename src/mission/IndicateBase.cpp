/*
 * Turns its object toward the "Base"-tagged object on each update until a trigger contact with
 * that tag ends it. Start looks the target up once, replacing whatever the scene had set.
 */
#include "mission/IndicateBase.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::IndicateBase)

namespace sniper {

void IndicateBase::Start() {
    LookAtMe = GameObject::FindWithTag("Base");
    lookAtBase = true;
}

void IndicateBase::Update() {
    if (lookAtBase && LookAtMe) transform()->LookAt(LookAtMe->transform());
}

void IndicateBase::OnTriggerStay(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Base")) return;
    lookAtBase = false;
    Destroy(gameObject());
}

}  // namespace sniper
