#include "platform/physics/TriggerPairAlgorithm.h"

#include <new>

namespace sniper {
namespace {

const btCapsuleShape* OnlyCapsule(const btCollisionShape* shape) {
    if (!shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() != 1 || !compound->getDynamicAabbTree()) return nullptr;
    const btCollisionShape* child = compound->getChildShape(0);
    if (child->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return nullptr;
    // Its core is the segment between its caps only while its margin is its radius.
    const auto* capsule = static_cast<const btCapsuleShape*>(child);
    return capsule->getMargin() == capsule->getRadius() ? capsule : nullptr;
}

bool IsTriggerSphere(const btCollisionObject* o) {
    return !o->hasContactResponse() && o->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

}  // namespace

bool TriggerPairAlgorithm::enabled = true;

bool TriggerPairAlgorithm::Handles(const btCollisionObject* a, const btCollisionObject* b) {
    return (IsTriggerSphere(a) && OnlyCapsule(b->getCollisionShape())) ||
           (IsTriggerSphere(b) && OnlyCapsule(a->getCollisionShape()));
}

btCollisionAlgorithm* TriggerPairAlgorithm::Create(btDispatcher& dispatcher) {
    btCollisionAlgorithmConstructionInfo info;
    info.m_dispatcher1 = &dispatcher;
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerPairAlgorithm));
    return new (memory) TriggerPairAlgorithm(info);
}

TriggerPairAlgorithm::~TriggerPairAlgorithm() { Release(); }

void TriggerPairAlgorithm::Release() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
    manifold_ = nullptr;
}

// Step for step what Bullet's compound algorithm does over one child.
void TriggerPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                            const btDispatcherInfo&, btManifoldResult* result) {
    const bool bodyFirst = body0->getCollisionShape()->isCompound();
    const btCollisionObjectWrapper* body = bodyFirst ? body0 : body1;
    const btCollisionObjectWrapper* sphere = bodyFirst ? body1 : body0;
    const auto* compound = static_cast<const btCompoundShape*>(body->getCollisionShape());

    // The points kept from the steps before are brought up to date first.
    if (manifold_ && manifold_->getNumContacts()) {
        result->setPersistentManifold(manifold_);
        result->refreshContactPoints();
        result->setPersistentManifold(nullptr);
    }
    // The capsule is looked at when the sphere's box meets its box, both in the body's
    // frame (the compound's tree) and in the world.
    const btTransform capsulePose = body->getWorldTransform() * compound->getChildTransform(0);
    btVector3 capsuleMin, capsuleMax, sphereMin, sphereMax;
    compound->getChildShape(0)->getAabb(capsulePose, capsuleMin, capsuleMax);
    sphere->getCollisionShape()->getAabb(sphere->getWorldTransform(), sphereMin, sphereMax);
    const bool boxesMeet = TestAabbAgainstAabb2(capsuleMin, capsuleMax, sphereMin, sphereMax);
    const btDbvt* tree = compound->getDynamicAabbTree();
    if (tree->m_root) {
        const btTransform sphereInBody = body->getWorldTransform().inverse() * sphere->getWorldTransform();
        btVector3 lo, hi;
        sphere->getCollisionShape()->getAabb(sphereInBody, lo, hi);
        const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
        if (Intersect(tree->m_root->volume, bounds) && boxesMeet) Touch(body, sphere, capsulePose, result);
    }
    // The capsule's manifold goes as soon as the boxes part.
    if (manifold_ && !boxesMeet) Release();
}

// The sphere's centre against the capsule's core segment, with both radii as margins: the
// closest points Bullet's convex algorithm converges on.
void TriggerPairAlgorithm::Touch(const btCollisionObjectWrapper* body, const btCollisionObjectWrapper* sphere,
                                 const btTransform& capsulePose, btManifoldResult* result) {
    const auto* compound = static_cast<const btCompoundShape*>(body->getCollisionShape());
    const auto* capsule = static_cast<const btCapsuleShape*>(compound->getChildShape(0));
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(body->getCollisionObject(), sphere->getCollisionObject());

    // The result speaks for the body's child while the point goes in.
    btCollisionObjectWrapper child(body, capsule, body->getCollisionObject(), capsulePose, -1, 0);
    const bool bodyFirst = result->getBody0Internal() == body->getCollisionObject();
    const btCollisionObjectWrapper* was = bodyFirst ? result->getBody0Wrap() : result->getBody1Wrap();
    if (bodyFirst) {
        result->setBody0Wrap(&child);
        result->setShapeIdentifiersA(-1, 0);
    } else {
        result->setBody1Wrap(&child);
        result->setShapeIdentifiersB(-1, 0);
    }
    result->setPersistentManifold(manifold_);

    const btVector3 axis = capsulePose.getBasis().getColumn(capsule->getUpAxis());
    const btVector3& centre = capsulePose.getOrigin();
    const btVector3& p = sphere->getWorldTransform().getOrigin();
    const btScalar h = capsule->getHalfHeight();
    const btVector3 onCore = centre + axis * btClamped((p - centre).dot(axis), -h, h);
    const btScalar sphereRadius = sphere->getCollisionShape()->getMargin();
    const btScalar margins = capsule->getMargin() + sphereRadius;
    const btVector3 v = onCore - p;  // from the sphere's centre to the capsule's core
    const btScalar s = v.length();
    // A centre right on the core is as deep as it gets: any way out is as short.
    const bool apart = s > SIMD_EPSILON;
    const btVector3 normal = apart ? v / s : capsulePose.getBasis().getColumn((capsule->getUpAxis() + 1) % 3);
    const btVector3 onSphere = apart ? p + v * (sphereRadius / s) : p + normal * sphereRadius;
    result->addContactPoint(normal, onSphere, s - margins);
    result->refreshContactPoints();

    if (bodyFirst) result->setBody0Wrap(was);
    else result->setBody1Wrap(was);
}

}  // namespace sniper
