// After each step: which collider pairs touch, compared with the step before, gives
// trigger enter, stay and exit and collision enter. The events are gathered first and
// delivered afterwards in a fixed order (triggers by pair, exits last, then collisions),
// each checked again just before delivery, so a callback that disables, deactivates or
// destroys anything only stops the events that involve what it took away.

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace sniper {
namespace {

using bullet::FromBt;

// A new pair must come this close (units); an open pair lasts while Bullet keeps any
// contact point for it, which it drops a little further out. The gap keeps resting
// bodies from entering again and again.
constexpr float kEnterDistance = 0.01f;

struct RawPoint {
    btVector3 onA, onB, normalOnB;
    float distance;
};

struct Contact {
    Collider* a = nullptr;  // lower serial
    Collider* b = nullptr;
    float nearest = 1e30f;
    std::vector<RawPoint> points;  // as seen with `a` as Bullet's body A
};

enum class TriggerKind { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerKind kind;
    Ref<Collider> a, b;
};

struct CollisionEvent {
    Ref<Collider> a, b;
    std::vector<RawPoint> points;
};

void CallTrigger(TriggerKind kind, Collider* self, Collider* other) {
    ForEachReceiver(self, [&](Component* comp) {
        switch (kind) {
            case TriggerKind::Enter: comp->OnTriggerEnter(other); break;
            case TriggerKind::Stay: comp->OnTriggerStay(other); break;
            case TriggerKind::Exit: comp->OnTriggerExit(other); break;
        }
    });
}

Collision Describe(Collider* self, Collider* other, const std::vector<RawPoint>& points, bool selfIsA,
                   const Vector3& relativeVelocity) {
    Collision col;
    col.collider = other;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.rigidbody = other->attachedRigidbody();
    for (const RawPoint& p : points) {
        ContactPoint cp;
        // Bullet's normal points from B towards A.
        cp.point = FromBt(selfIsA ? p.onB : p.onA);
        cp.normal = FromBt(selfIsA ? p.normalOnB : -p.normalOnB);
        cp.separation = p.distance;
        cp.thisCollider = self;
        cp.otherCollider = other;
        col.contacts.push_back(cp);
    }
    col.relativeVelocity = relativeVelocity;
    return col;
}

}  // namespace

void PhysicsWorld::Impl::UpdateContacts() {
    // 1. What touches now, per collider pair.
    std::map<PairKey, Contact> touching;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const BulletObject* objA = ObjectOf(manifold->getBody0());
        const BulletObject* objB = ObjectOf(manifold->getBody1());
        if (!objA || !objB) continue;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            Collider* ca = objA->ColliderAt(pt.m_index0);
            Collider* cb = objB->ColliderAt(pt.m_index1);
            if (!Live(ca) || !Live(cb) || ca == cb) continue;
            RawPoint raw{pt.getPositionWorldOnA(), pt.getPositionWorldOnB(), pt.m_normalWorldOnB, pt.getDistance()};
            if (ca->serial_ > cb->serial_) {
                std::swap(ca, cb);
                raw = {raw.onB, raw.onA, -raw.normalOnB, raw.distance};
            }
            Contact& t = touching[{ca->serial_, cb->serial_}];
            t.a = ca;
            t.b = cb;
            t.nearest = std::min(t.nearest, raw.distance);
            t.points.push_back(raw);
        }
    }

    // Pairs a travelling body passed through count as touching in this step.
    for (auto& [key, pair] : sweptPairs) {
        if (!Live(pair.first) || !Live(pair.second)) continue;
        Contact& t = touching[key];
        t.a = pair.first;
        t.b = pair.second;
        t.nearest = std::min(t.nearest, 0.0f);
    }
    sweptPairs.clear();

    // 2. Compare with the last step.
    std::vector<TriggerEvent> triggers;
    std::vector<CollisionEvent> collisions;
    std::map<PairKey, TriggerPair> nextTriggers;
    std::set<PairKey> nextCollisions;
    for (auto& [key, t] : touching) {
        const bool trigger = t.a->isTrigger || t.b->isTrigger;
        if (trigger) {
            const bool open = triggerPairs.count(key) > 0;
            if (!open && t.nearest > kEnterDistance) continue;
            nextTriggers[key] = {t.a, t.b};
            triggers.push_back({open ? TriggerKind::Stay : TriggerKind::Enter, t.a, t.b});
        } else {
            const bool open = collisionPairs.count(key) > 0;
            if (!open && t.nearest > kEnterDistance) continue;
            nextCollisions.insert(key);
            if (!open) collisions.push_back({t.a, t.b, std::move(t.points)});
        }
    }
    for (auto& [key, pair] : triggerPairs)
        if (!nextTriggers.count(key) && Live(pair.a) && Live(pair.b))
            triggers.push_back({TriggerKind::Exit, pair.a, pair.b});
    triggerPairs.swap(nextTriggers);
    collisionPairs.swap(nextCollisions);

    // 3. Deliver. Both sides must still take part at the moment of each call.
    for (const TriggerEvent& e : triggers) {
        if (Live(e.a) && Live(e.b)) CallTrigger(e.kind, e.a, e.b);
        if (Live(e.a) && Live(e.b)) CallTrigger(e.kind, e.b, e.a);
    }
    // The velocity a body had going into the step that made the contact.
    auto before = [](Collider* c) {
        Rigidbody* rb = c->attachedRigidbody();
        return rb ? rb->preStepVelocity_ : Vector3(0);
    };
    for (const CollisionEvent& e : collisions) {
        if (Live(e.a) && Live(e.b)) {
            Collision col = Describe(e.a, e.b, e.points, true, before(e.b) - before(e.a));
            ForEachReceiver(e.a, [&](Component* comp) { comp->OnCollisionEnter(col); });
        }
        if (Live(e.a) && Live(e.b)) {
            Collision col = Describe(e.b, e.a, e.points, false, before(e.a) - before(e.b));
            ForEachReceiver(e.b, [&](Component* comp) { comp->OnCollisionEnter(col); });
        }
    }
}

}  // namespace sniper
