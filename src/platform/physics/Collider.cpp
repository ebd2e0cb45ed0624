#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sniper {

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

Vector3 Collider::worldCenter() const { return transform()->TransformPoint(center); }

void Collider::OnEnable() {
    if (Engine* e = Engine::Current())
        if (auto* physics = e->GetService<PhysicsWorld>()) physics->Add(this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(this);
}

void Collider::Reflect(ClassBuilder<Collider>& c) {
    c.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

}  // namespace sniper

SNIPER_COMPONENT(sniper::Collider)
