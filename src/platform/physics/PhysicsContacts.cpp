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

enum class TriggerKind { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerKind kind;
    std::uint32_t pair;  // in the step's pairs touching now, or in its exits
    bool exit;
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

/// A collider pair touching now as one manifold shows it (or one point of a manifold
/// whose points stand for different children, or a pair known only from a sweep).
struct PhysicsWorld::Impl::Touch {
    PairKey key;
    Collider* a;  // lower serial
    Collider* b;
    float nearest;
    int manifold;         // -1: passed through during the step, no points
    int from, to;         // its points in the manifold
    bool swapped;         // `a` is Bullet's body B
    std::uint32_t order;  // Bullet's order, kept within a pair
};

/// What a step works with, kept from one step to the next so that a settled crowd costs
/// no allocation. A step takes it for itself while it runs (a step inside a callback
/// would find it empty and make its own).
struct PhysicsWorld::Impl::ContactScratch {
    std::vector<Touch> touches;
    std::vector<TriggerEvent> triggers;
    std::vector<CollisionEvent> collisions;
    std::vector<std::pair<PairKey, TriggerPair>> next, exits;  // the pairs the trigger events are about
    std::vector<PairKey> nextCollisions;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;  // packed pair, place in Bullet's order
    std::vector<Touch> sorted;
};

namespace {

using Touch = PhysicsWorld::Impl::Touch;
using Scratch = PhysicsWorld::Impl::ContactScratch;

thread_local Scratch spare;

struct ByPair {
    bool operator()(const Touch& x, const Touch& y) const { return x.key < y.key || (x.key == y.key && x.order < y.order); }
};

bool SameChildren(const btPersistentManifold* manifold, int count) {
    const btManifoldPoint& first = manifold->getContactPoint(0);
    for (int i = 1; i < count; ++i) {
        const btManifoldPoint& pt = manifold->getContactPoint(i);
        if (pt.m_index0 != first.m_index0 || pt.m_index1 != first.m_index1) return false;
    }
    return true;
}

/// The points of one pair's run of touches, seen with `a` as Bullet's body A, in
/// Bullet's order.
std::vector<RawPoint> PointsOf(const btCollisionDispatcher& dispatcher, const Touch* first, const Touch* last) {
    std::vector<RawPoint> out;
    for (const Touch* t = first; t != last; ++t) {
        if (t->manifold < 0) continue;
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(t->manifold);
        for (int i = t->from; i < t->to; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (t->swapped)
                out.push_back({pt.getPositionWorldOnB(), pt.getPositionWorldOnA(), -pt.m_normalWorldOnB, pt.getDistance()});
            else
                out.push_back({pt.getPositionWorldOnA(), pt.getPositionWorldOnB(), pt.m_normalWorldOnB, pt.getDistance()});
        }
    }
    return out;
}

}  // namespace

// Every manifold with points becomes one touch (a manifold is nearly always one collider
// pair), in Bullet's order.
void PhysicsWorld::Impl::GatherTouches(std::vector<Touch>& touches) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const BulletObject* objA = ObjectOf(manifold->getBody0());
        const BulletObject* objB = ObjectOf(manifold->getBody1());
        if (!objA || !objB) continue;
        const bool whole = SameChildren(manifold, count);
        for (int i = 0; i < count; i = whole ? count : i + 1) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            Collider* ca = objA->ColliderAt(pt.m_index0);
            Collider* cb = objB->ColliderAt(pt.m_index1);
            if (ca == cb || !Live(ca) || !Live(cb)) continue;
            const int to = whole ? count : i + 1;
            float nearest = pt.getDistance();
            for (int k = i + 1; k < to; ++k) nearest = std::min(nearest, manifold->getContactPoint(k).getDistance());
            const bool swapped = ca->serial_ > cb->serial_;
            if (swapped) std::swap(ca, cb);
            touches.push_back({{ca->serial_, cb->serial_}, ca, cb, nearest, m, i, to, swapped,
                               static_cast<std::uint32_t>(touches.size())});
        }
    }
    contactPointsSeen = touches.size();
}

// By pair, Bullet's order kept within a pair. Serials fit in 32 bits in any real play,
// so each pair packs into one number and the sort moves small entries only.
void PhysicsWorld::Impl::SortTouches(ContactScratch& s) {
    std::vector<Touch>& touches = s.touches;
    if (std::is_sorted(touches.begin(), touches.end(), ByPair{})) return;
    constexpr std::uint64_t kPackable = std::uint64_t{1} << 32;
    auto& order = s.order;
    order.clear();
    for (const Touch& t : touches) {
        if (t.key.first >= kPackable || t.key.second >= kPackable) {
            std::sort(touches.begin(), touches.end(), ByPair{});
            return;
        }
        order.push_back({t.key.first << 32 | t.key.second, t.order});
    }
    std::sort(order.begin(), order.end());
    s.sorted.clear();
    for (const auto& [key, at] : order) s.sorted.push_back(touches[at]);
    touches.swap(s.sorted);
}

// Pairs a travelling body passed through count as touching in this step.
void PhysicsWorld::Impl::AddSwept(std::vector<Touch>& touches) {
    const std::size_t touched = touches.size();
    const auto end = touches.begin() + static_cast<std::ptrdiff_t>(touched);
    for (auto& [key, pair] : sweptPairs) {
        if (!Live(pair.first) || !Live(pair.second)) continue;
        auto it = std::lower_bound(touches.begin(), end, key, [](const Touch& t, const PairKey& k) { return t.key < k; });
        if (it != end && it->key == key) {
            it->nearest = std::min(it->nearest, 0.0f);  // the first of its run stands for the run
            for (auto run = it; run != end && run->key == key; ++run) {
                run->a = pair.first;
                run->b = pair.second;
            }
        } else {
            touches.push_back({key, pair.first, pair.second, 0.0f, -1, 0, 0, false, 0});
        }
    }
    sweptPairs.clear();
    if (touches.size() != touched)
        std::inplace_merge(touches.begin(), touches.begin() + static_cast<std::ptrdiff_t>(touched), touches.end(),
                           [](const Touch& x, const Touch& y) { return x.key < y.key; });
}

void PhysicsWorld::Impl::UpdateContacts() {
    Scratch s;
    std::swap(s, spare);
    s.touches.clear();
    s.touches.reserve(contactPointsSeen + sweptPairs.size());
    GatherTouches(s.touches);
    SortTouches(s);
    AddSwept(s.touches);
    CompareWithLastStep(s);
    ++deliveryRound;
    DeliverTriggers(s);
    // The trigger pairs touching now are kept only after their events, which point at
    // them; those a callback took away (a collider left the world) end without an exit.
    triggerPairs.swap(s.next);
    std::erase_if(triggerPairs, [this](const auto& p) {
        const Collider* a = p.second.a.get();
        const Collider* b = p.second.b.get();
        return !a || !b || a->world_ != &owner || b->world_ != &owner || a->serial_ != p.first.first ||
               b->serial_ != p.first.second;
    });
    DeliverCollisions(s);
    s.touches.clear();
    s.triggers.clear();
    s.collisions.clear();
    s.next.clear();
    s.exits.clear();
    s.nextCollisions.clear();
    std::swap(s, spare);
}

// Compares what touches now with the last step, pair by pair in order: trigger enter,
// stay and exit, and collision enter. The events are noted; nothing is called yet.
void PhysicsWorld::Impl::CompareWithLastStep(Scratch& s) {
    const std::vector<Touch>& touching = s.touches;
    auto oldTrigger = triggerPairs.begin();
    auto oldCollision = collisionPairs.cbegin();
    s.next.reserve(triggerPairs.size() + 8);
    s.nextCollisions.reserve(collisionPairs.size() + 8);
    auto exitsBefore = [&](const PairKey* key) {
        for (; oldTrigger != triggerPairs.end() && (!key || oldTrigger->first < *key); ++oldTrigger) {
            TriggerPair& pair = oldTrigger->second;
            if (!Live(pair.a) || !Live(pair.b)) continue;
            s.exits.push_back(std::move(*oldTrigger));
        }
    };
    for (std::size_t i = 0; i < touching.size();) {
        const Touch& t = touching[i];
        std::size_t j = i + 1;
        float nearest = t.nearest;
        for (; j < touching.size() && touching[j].key == t.key; ++j) nearest = std::min(nearest, touching[j].nearest);
        const std::size_t first = i;
        i = j;
        if (t.a->isTrigger || t.b->isTrigger) {
            exitsBefore(&t.key);
            const bool open = oldTrigger != triggerPairs.end() && oldTrigger->first == t.key;
            if (!open && nearest > kEnterDistance) continue;
            if (open) s.next.push_back(std::move(*oldTrigger++));
            else s.next.push_back({t.key, {t.a, t.b}});
            s.triggers.push_back({open ? TriggerKind::Stay : TriggerKind::Enter, static_cast<std::uint32_t>(s.next.size() - 1), false});
        } else {
            while (oldCollision != collisionPairs.cend() && *oldCollision < t.key) ++oldCollision;
            const bool open = oldCollision != collisionPairs.cend() && *oldCollision == t.key;
            if (!open && nearest > kEnterDistance) continue;
            s.nextCollisions.push_back(t.key);
            if (!open) s.collisions.push_back({t.a, t.b, PointsOf(dispatcher, &touching[first], &touching[0] + j)});
        }
    }
    exitsBefore(nullptr);
    for (std::uint32_t e = 0; e < s.exits.size(); ++e) s.triggers.push_back({TriggerKind::Exit, e, true});
    collisionPairs.swap(s.nextCollisions);
}

// Both sides must still take part at the moment of each call; a side where nothing
// defines the callback is passed over.
void PhysicsWorld::Impl::DeliverTriggers(Scratch& s) {
    auto deliver = [this](TriggerKind kind, Collider* self, Collider* other) {
        if (!(Listeners(self) & CallbackOf(kind))) return;
        CallTrigger(kind, self, other);
        ++deliveryRound;
    };
    for (const TriggerEvent& e : s.triggers) {
        const TriggerPair& pair = (e.exit ? s.exits : s.next)[e.pair].second;
        if (Live(pair.a) && Live(pair.b)) deliver(e.kind, pair.a, pair.b);
        if (Live(pair.a) && Live(pair.b)) deliver(e.kind, pair.b, pair.a);
    }
}

void PhysicsWorld::Impl::DeliverCollisions(Scratch& s) {
    // The velocity a body had going into the step that made the contact.
    auto before = [](Collider* c) {
        Rigidbody* rb = c->attachedRigidbody();
        return rb ? rb->preStepVelocity_ : Vector3(0);
    };
    for (const CollisionEvent& e : s.collisions) {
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
