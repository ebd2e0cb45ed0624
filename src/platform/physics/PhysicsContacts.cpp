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

constexpr ContactCallback CallbackOf(TriggerKind kind) {
    return kind == TriggerKind::Enter ? kOnTriggerEnter : kind == TriggerKind::Stay ? kOnTriggerStay : kOnTriggerExit;
}

void CallTrigger(TriggerKind kind, Collider* self, Collider* other) {
    ForEachReceiver(self, CallbackOf(kind), [&](Component* comp) {
        switch (kind) {
            case TriggerKind::Enter: comp->OnTriggerEnter(other); break;
            case TriggerKind::Stay: comp->OnTriggerStay(other); break;
            case TriggerKind::Exit: comp->OnTriggerExit(other); break;
        }
    });
}

const PairKey& KeyOf(const PairKey& k) { return k; }
template <class V> const PairKey& KeyOf(const std::pair<PairKey, V>& p) { return p.first; }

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

namespace {

/// One contact point Bullet keeps, with its collider pair (lower serial first).
struct PointOf {
    PairKey key;
    Collider* a;
    Collider* b;
    RawPoint raw;
};

/// The points of `key` in `points` (sorted by key, in Bullet's order within a pair).
std::vector<RawPoint> PointsOf(const std::vector<PointOf>& points, std::size_t from, std::size_t to) {
    std::vector<RawPoint> out;
    out.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) out.push_back(points[i].raw);
    return out;
}

template <class Pairs> auto FindPair(Pairs& pairs, const PairKey& key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const auto& p, const PairKey& k) { return KeyOf(p) < k; });
    return it != pairs.end() && KeyOf(*it) == key ? it : pairs.end();
}

}  // namespace

void PhysicsWorld::Impl::UpdateContacts() {
    // 1. What touches now: every point Bullet keeps, by collider pair. Sorted by pair
    // (stably, so a pair's points keep Bullet's order), then walked pair by pair.
    std::vector<PointOf> points;
    points.reserve(contactPointsSeen);
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const BulletObject* objA = ObjectOf(manifold->getBody0());
        const BulletObject* objB = ObjectOf(manifold->getBody1());
        if (!objA || !objB) continue;
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            Collider* ca = objA->ColliderAt(pt.m_index0);
            Collider* cb = objB->ColliderAt(pt.m_index1);
            if (ca == cb || !Live(ca) || !Live(cb)) continue;
            RawPoint raw{pt.getPositionWorldOnA(), pt.getPositionWorldOnB(), pt.m_normalWorldOnB, pt.getDistance()};
            if (ca->serial_ > cb->serial_) {
                std::swap(ca, cb);
                raw = {raw.onB, raw.onA, -raw.normalOnB, raw.distance};
            }
            points.push_back({{ca->serial_, cb->serial_}, ca, cb, raw});
        }
    }
    contactPointsSeen = points.size();
    std::stable_sort(points.begin(), points.end(), [](const PointOf& x, const PointOf& y) { return x.key < y.key; });

    struct Touch {
        PairKey key;
        Collider* a;
        Collider* b;
        float nearest;
        std::size_t from, to;  // its points
    };
    std::vector<Touch> touching;
    touching.reserve(points.size() + sweptPairs.size());
    for (std::size_t i = 0; i < points.size();) {
        std::size_t j = i;
        float nearest = 1e30f;
        for (; j < points.size() && points[j].key == points[i].key; ++j) nearest = std::min(nearest, points[j].raw.distance);
        touching.push_back({points[i].key, points[i].a, points[i].b, nearest, i, j});
        i = j;
    }
    // Pairs a travelling body passed through count as touching in this step.
    const std::size_t touched = touching.size();
    for (auto& [key, pair] : sweptPairs) {
        if (!Live(pair.first) || !Live(pair.second)) continue;
        auto it = std::lower_bound(touching.begin(), touching.begin() + static_cast<std::ptrdiff_t>(touched), key,
                                   [](const Touch& t, const PairKey& k) { return t.key < k; });
        if (it != touching.begin() + static_cast<std::ptrdiff_t>(touched) && it->key == key) {
            it->nearest = std::min(it->nearest, 0.0f);
            it->a = pair.first;
            it->b = pair.second;
        } else {
            touching.push_back({key, pair.first, pair.second, 0.0f, 0, 0});
        }
    }
    sweptPairs.clear();
    if (touching.size() != touched)
        std::inplace_merge(touching.begin(), touching.begin() + static_cast<std::ptrdiff_t>(touched), touching.end(),
                           [](const Touch& x, const Touch& y) { return x.key < y.key; });

    // 2. Compare with the last step.
    std::vector<TriggerEvent> triggers;
    std::vector<CollisionEvent> collisions;
    std::vector<std::pair<PairKey, TriggerPair>> nextTriggers;
    std::vector<PairKey> nextCollisions;
    nextTriggers.reserve(triggerPairs.size() + 8);
    nextCollisions.reserve(collisionPairs.size() + 8);
    for (const Touch& t : touching) {
        const bool trigger = t.a->isTrigger || t.b->isTrigger;
        if (trigger) {
            const bool open = FindPair(triggerPairs, t.key) != triggerPairs.end();
            if (!open && t.nearest > kEnterDistance) continue;
            nextTriggers.push_back({t.key, {t.a, t.b}});
            triggers.push_back({open ? TriggerKind::Stay : TriggerKind::Enter, t.a, t.b});
        } else {
            const bool open = FindPair(collisionPairs, t.key) != collisionPairs.end();
            if (!open && t.nearest > kEnterDistance) continue;
            nextCollisions.push_back(t.key);
            if (!open) collisions.push_back({t.a, t.b, PointsOf(points, t.from, t.to)});
        }
    }
    for (auto& [key, pair] : triggerPairs)
        if (FindPair(nextTriggers, key) == nextTriggers.end() && Live(pair.a) && Live(pair.b))
            triggers.push_back({TriggerKind::Exit, pair.a, pair.b});
    triggerPairs.swap(nextTriggers);
    collisionPairs.swap(nextCollisions);

    // 3. Deliver. Both sides must still take part at the moment of each call; a side
    // where nothing defines the callback is passed over.
    ++deliveryRound;
    auto deliver = [this](TriggerKind kind, Collider* self, Collider* other) {
        if (!(Listeners(self) & CallbackOf(kind))) return;
        CallTrigger(kind, self, other);
        ++deliveryRound;
    };
    for (const TriggerEvent& e : triggers) {
        if (Live(e.a) && Live(e.b)) deliver(e.kind, e.a, e.b);
        if (Live(e.a) && Live(e.b)) deliver(e.kind, e.b, e.a);
    }
    // The velocity a body had going into the step that made the contact.
    auto before = [](Collider* c) {
        Rigidbody* rb = c->attachedRigidbody();
        return rb ? rb->preStepVelocity_ : Vector3(0);
    };
    for (const CollisionEvent& e : collisions) {
        // A side nobody on it listens to costs nothing: its description is not built.
        if (Live(e.a) && Live(e.b) && (Listeners(e.a) & kOnCollisionEnter)) {
            Collision col = Describe(e.a, e.b, e.points, true, before(e.b) - before(e.a));
            ForEachReceiver(e.a, kOnCollisionEnter, [&](Component* comp) { comp->OnCollisionEnter(col); });
            ++deliveryRound;
        }
        if (Live(e.a) && Live(e.b) && (Listeners(e.b) & kOnCollisionEnter)) {
            Collision col = Describe(e.b, e.a, e.points, false, before(e.a) - before(e.b));
            ForEachReceiver(e.b, kOnCollisionEnter, [&](Component* comp) { comp->OnCollisionEnter(col); });
            ++deliveryRound;
        }
    }
}

std::uint8_t PhysicsWorld::Impl::Listeners(Collider* c) {
    if (c->listenersRound_ != deliveryRound) {
        c->listeners_ = ReceiverCallbacks(c);
        c->listenersRound_ = deliveryRound;
    }
    return c->listeners_;
}

}  // namespace sniper
