// Ray casts and sphere overlap. Every query first brings poses up to date, so objects
// moved since the last step are seen where they are now. A collider counts when it is
// live, its object's layer is in the mask, and it is solid or triggers are included.
// A ray does not hit a collider it starts inside.

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace sniper {
namespace {

using bullet::FromBt;
using bullet::ToBt;

// Rays longer than this are cut here: Bullet's precision is lost far beyond any scene.
constexpr float kLongestRay = 1e5f;
// A shape this close to the sphere counts as overlapping it, units.
constexpr float kOverlapSlop = 1e-4f;

bool Accepts(const PhysicsWorld::Impl& impl, const Collider* c, int layerMask, bool includeTriggers) {
    return impl.Live(c) && (layerMask >> (c->gameObject()->layer() & 31) & 1) && (includeTriggers || !c->isTrigger);
}

// The shape and world pose of one collider of a Bullet object (a compound child or the one shape).
std::pair<const btCollisionShape*, btTransform> ChildShape(const btCollisionObject* o, int child) {
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape->isCompound() && child >= 0) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (child < compound->getNumChildShapes())
            return {compound->getChildShape(child), o->getWorldTransform() * compound->getChildTransform(child)};
    }
    return {shape, o->getWorldTransform()};
}

struct AllHits : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& impl;
    btVector3 from, direction;
    float length;
    int layerMask;
    bool includeTriggers;
    /// Keep only the nearest hit (the first found of equal ones): each hit taken tells
    /// Bullet to leave out whatever lies beyond it.
    bool nearestOnly = false;
    std::vector<RaycastHit> hits;

    AllHits(const PhysicsWorld::Impl& i, const btVector3& f, const btVector3& d, float len, int mask, bool triggers)
        : impl(i), from(f), direction(d), length(len), layerMask(mask), includeTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const BulletObject* obj = ObjectOf(r.m_collisionObject);
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = obj ? obj->ColliderAt(child) : nullptr;
        if (!c || !Accepts(impl, c, layerMask, includeTriggers)) return m_closestHitFraction;
        auto [shape, pose] = ChildShape(r.m_collisionObject, obj->isBody ? child : -1);
        if (ShapeContains(shape, pose, from)) return m_closestHitFraction;

        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        if (n.dot(direction) > 0) n = -n;  // always facing back along the ray
        RaycastHit hit;
        hit.distance = r.m_hitFraction * length;
        hit.point = FromBt(from + direction * hit.distance);
        hit.normal = FromBt(n);
        hit.collider = c;
        hit.transform = c->transform();
        hit.rigidbody = obj->owner;
        if (nearestOnly) {
            if (!hits.empty() && !(hit.distance < hits.front().distance)) return m_closestHitFraction;
            hits.assign(1, std::move(hit));
            m_closestHitFraction = r.m_hitFraction;
            return m_closestHitFraction;
        }
        hits.push_back(std::move(hit));
        return m_closestHitFraction;  // stays 1: every hit along the whole ray
    }
};

// Whether a sphere (world centre, radius) touches or holds a convex shape at `pose`.
bool SphereTouches(const btCollisionShape* shape, const btTransform& pose, const btVector3& center, float radius) {
    const btVector3 p = pose.invXform(center);
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            btVector3 nearest(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                              std::clamp(p.z(), -h.z(), h.z()));
            return (p - nearest).length() <= radius + kOverlapSlop;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return p.length() <= radius + static_cast<const btSphereShape*>(shape)->getRadius() + kOverlapSlop;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            btVector3 onAxis(0, 0, 0);
            onAxis[capsule->getUpAxis()] =
                std::clamp(p[capsule->getUpAxis()], -capsule->getHalfHeight(), capsule->getHalfHeight());
            return (p - onAxis).length() <= radius + capsule->getRadius() + kOverlapSlop;
        }
        default:
            return false;
    }
}

// The broadphase hands over every object whose bounds meet the sphere's box; each of
// its colliders is then tested exactly.
struct Overlaps : btBroadphaseAabbCallback {
    const PhysicsWorld::Impl& impl;
    btVector3 center;
    float radius;
    int layerMask;
    bool includeTriggers;
    std::vector<Collider*> found;

    Overlaps(const PhysicsWorld::Impl& i, const btVector3& c, float r, int mask, bool triggers)
        : impl(i), center(c), radius(r), layerMask(mask), includeTriggers(triggers) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const BulletObject* obj = ObjectOf(o);
        if (!obj) return true;
        const int count = obj->isBody ? static_cast<int>(obj->colliders.size()) : 1;
        for (int child = 0; child < count; ++child) {
            Collider* c = obj->ColliderAt(child);
            if (!c || !Accepts(impl, c, layerMask, includeTriggers)) continue;
            auto [shape, pose] = ChildShape(o, obj->isBody ? child : -1);
            if (SphereTouches(shape, pose, center, radius)) found.push_back(c);
        }
        return true;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Impl::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                       float maxDistance, int layerMask, bool includeTriggers,
                                                       bool nearestOnly) {
    const float len = glm::length(direction);
    if (!(len > 1e-8f) || !(maxDistance > 0) || !std::isfinite(len)) return {};
    Prepare();
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBt(origin), dir = ToBt(direction / len);
    const btVector3 to = from + dir * length;
    AllHits cb(*this, from, dir, length, layerMask, includeTriggers);
    cb.nearestOnly = nearestOnly;
    world.rayTest(from, to, cb);
    return std::move(cb.hits);
}

std::vector<Collider*> PhysicsWorld::Impl::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                         bool includeTriggers) {
    if (!(radius >= 0) || !std::isfinite(radius)) return {};
    Prepare();
    const btVector3 c = ToBt(center), reach(radius + kOverlapSlop, radius + kOverlapSlop, radius + kOverlapSlop);
    Overlaps cb(*this, c, radius, layerMask, includeTriggers);
    broadphase.aabbTest(c - reach, c + reach, cb);
    return std::move(cb.found);
}

}  // namespace sniper
