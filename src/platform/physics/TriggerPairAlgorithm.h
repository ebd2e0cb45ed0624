#pragma once
// Private: the narrowphase of a trigger sphere against a body of one capsule (a walking
// actor's sense sphere against another actor), the crowd's commonest pair.
//
// Bullet would run its compound algorithm over the body's one child, with a convex
// algorithm under it closing in on the distance step by step. This does the same work
// directly: the same box tests decide when the child's manifold is made and let go (so
// every other manifold keeps its place in Bullet's list), the distance between the
// sphere's centre and the capsule's core is worked out in closed form, and the contact
// point goes into Bullet's own manifold, which keeps and drops points by its own rules.

#include <btBulletCollisionCommon.h>

namespace sniper {

class TriggerPairAlgorithm : public btCollisionAlgorithm {
public:
    /// Whether the near callback hands such pairs to this algorithm (tests compare it
    /// with Bullet's own path).
    static bool enabled;

    /// True for a pair this algorithm handles: a trigger sphere against a compound of
    /// one capsule.
    static bool Handles(const btCollisionObject* a, const btCollisionObject* b);
    /// Makes one in the dispatcher's pool, for the pair's whole life.
    static btCollisionAlgorithm* Create(btDispatcher& dispatcher);

    explicit TriggerPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info) : btCollisionAlgorithm(info) {}
    ~TriggerPairAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    void Touch(const btCollisionObjectWrapper* body, const btCollisionObjectWrapper* sphere,
               const btTransform& capsulePose, btManifoldResult* result);
    void Release();

    btPersistentManifold* manifold_ = nullptr;  // while the capsule's box meets the sphere's
};

}  // namespace sniper
