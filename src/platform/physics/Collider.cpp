#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Reflection.h"

namespace sniper {

// Asked for every contact of every step: each object's components are told apart by
// their reflected class, not by a cast.
Rigidbody* Collider::attachedRigidbody() const {
    static const ClassInfo& body = ClassOf<Rigidbody>();
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject()->components()) {
            const ClassInfo* cls = comp->Class();
            if (cls ? !cls->IsA(body) : !dynamic_cast<Rigidbody*>(comp.get())) continue;
            // The first body on an object is the one that counts, as GetComponent finds it.
            auto* rb = static_cast<Rigidbody*>(comp.get());
            if (rb->IsActiveAndEnabled()) return rb;
            break;
        }
    }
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
