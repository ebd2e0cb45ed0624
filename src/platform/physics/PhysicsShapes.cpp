// Shapes, poses and pose signatures shared by the physics world's parts.

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Reflection.h"

namespace sniper {
namespace {

constexpr float kMinSize = 1e-4f;   // shapes never shrink below this, units
constexpr float kBoxMargin = 0.04f; // Bullet's usual collision margin, units

// Each half extent is raised to kMinSize first, so a flat or zero-scaled box still has some
// thickness. The margin is a fifth of the smallest half extent, up to the cap: 0.1 gives 0.02, and
// 0.2 or more gives 0.04.
std::unique_ptr<btCollisionShape> MakeBox(const Vector3& half) {
    Vector3 h = glm::max(half, Vector3(kMinSize));
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(h));
    // The margin sits inside the box; keep it well within the smallest half extent.
    box->setMargin(std::min(kBoxMargin, 0.2f * std::min({h.x, h.y, h.z})));
    return box;
}

// `height` runs from tip to tip, while Bullet wants only the straight part between the cap
// centres. Radius 0.5 and height 2 leave a cylinder of 1; radius 0.5 and height 0.8 leave 0, which
// makes a sphere. Any axis other than 0 or 2 gives a capsule along Y.
std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis) {
    float r = std::max(radius, kMinSize);
    float cylinder = std::max(height - 2.0f * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g, const Vector3& scale) {
    // A mirrored object has negative scale, but sizes must stay positive.
    Vector3 s = glm::abs(scale);
    switch (g.kind) {
        case ColliderGeometry::Kind::Box:
            return MakeBox(g.halfExtents * s);
        case ColliderGeometry::Kind::Sphere:
            // A Bullet sphere cannot be stretched, so under uneven scale the largest axis decides:
            // scale (1, 3, 2) triples the radius.
            return std::make_unique<btSphereShape>(std::max(g.radius * std::max({s.x, s.y, s.z}), kMinSize));
        case ColliderGeometry::Kind::Capsule: {
            int a = g.axis;
            // The two axes across the capsule's own, wrapping round: for axis 1 these are 2 and 0.
            // The larger widens the radius, while the length follows its own axis alone.
            float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
            return MakeCapsule(g.radius * across, g.height * s[a], a);
        }
    }
    return MakeBox(g.halfExtents * s);
}

btTransform ShapePose(const Collider* c) {
    const Transform* t = c->transform();
    Quaternion q = t->rotation();
    // The shape's own centre: a plane's slab sits below its `center`.
    Vector3 p = t->position() + q * (c->Geometry().center * t->lossyScale());
    return bullet::ToBt(p, q);
}

btTransform BodyPose(const Rigidbody* rb) {
    const Transform* t = rb->transform();
    return bullet::ToBt(t->position(), t->rotation());
}

// Hashes the chain from `t` up to the root. `structure` takes in the identity of every ancestor,
// so reparenting anywhere above changes it; `pose` also takes in versions, but only of the
// transforms beneath `stop`. With `stop` null or not on the chain, `pose` covers all of it; with
// `t` equal to `stop`, it keeps its starting value.
ChainSignatures Signatures(const Transform* t, const Transform* stop) {
    ChainSignatures s{1469598103934665603ull, 1469598103934665603ull};
    bool below = true;
    for (; t; t = t->parent()) {
        if (t == stop) below = false;
        auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t));
        s.structure = (s.structure ^ id) * 1099511628211ull;
        if (below) s.pose = (s.pose ^ (id + 0x9E3779B97F4A7C15ull * (t->version() + 1ull))) * 1099511628211ull;
    }
    return s;
}

bool ShapeContains(const btCollisionShape* shape, const btTransform& pose, const btVector3& point) {
    // Tested in the shape's own space, where boxes and capsules line up with the axes. The
    // comparisons below are strict, so a point exactly on the surface is outside.
    const btVector3 p = pose.invXform(point);
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            return std::abs(p.x()) < h.x() && std::abs(p.y()) < h.y() && std::abs(p.z()) < h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return p.length() < static_cast<const btSphereShape*>(shape)->getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            const int axis = capsule->getUpAxis();
            btVector3 onAxis(0, 0, 0);
            // The nearest point on the capsule's inner segment: with half height 0.5, a point 0.9
            // along the axis is measured from 0.5, inside the cap.
            onAxis[axis] = std::clamp(p[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
            return (p - onAxis).length() < capsule->getRadius();
        }
        default:
            return false;
    }
}

namespace {
// Lets a disabled component that asks for it still receive contacts, though never on an inactive
// object.
bool Hears(const Component& comp) {
    return comp.HearsContactsWhenDisabled() && comp.gameObject()->activeInHierarchy();
}
}  // namespace

namespace {
// Whether the component's class defines the callback (a class not reflected is asked
// everything).
bool Defines(const Component& comp, ContactCallback which) {
    return !comp.Class() || (comp.Class()->contactCallbacks & which);
}
}  // namespace

void ForEachReceiver(Collider* c, ContactCallback which, void (*call)(void* context, Component*), void* context) {
    GameObject* own = c->gameObject();
    Rigidbody* rb = c->attachedRigidbody();
    GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
    // The collider's own object comes first, then its body's object, which is left out when it is
    // the same one so nobody is called twice.
    for (GameObject* go : {own, bodyObject != own ? bodyObject : nullptr}) {
        if (!go) continue;
        // Callbacks may add or remove components: walk a snapshot of handles to the
        // components whose class defines the callback (on the stack for a few, as nearly
        // always). The others would do nothing, so they are left out.
        constexpr std::size_t kFew = 8;
        const auto& components = go->components();
        Ref<Component> few[kFew];
        std::vector<Ref<Component>> many;
        std::size_t count = 0;
        for (const auto& comp : components)
            if (Defines(*comp, which)) {
                if (count < kFew) few[count] = comp.get();
                else {
                    // The ninth receiver moves the first eight to the heap, keeping component
                    // order; from then on `few` is no longer read.
                    if (many.empty()) many.assign(few, few + kFew);
                    many.push_back(comp.get());
                }
                ++count;
            }
        Ref<Component>* targets = many.empty() ? few : many.data();
        // State is checked at the moment of each call, since an earlier callback may have
        // destroyed or disabled a later receiver.
        for (std::size_t i = 0; i < count; ++i)
            if (Component* comp = targets[i].get(); comp && (comp->IsActiveAndEnabled() || Hears(*comp))) call(context, comp);
    }
}

// Ignores whether components are enabled, so a set bit means only that a call may find a receiver;
// ForEachReceiver decides. Unreflected classes set every bit, in step with Defines.
std::uint8_t ReceiverCallbacks(const Collider* c) {
    auto defined = [](const GameObject* go) {
        std::uint8_t bits = 0;
        for (const auto& comp : go->components()) bits |= comp->Class() ? comp->Class()->contactCallbacks : 0xFF;
        return bits;
    };
    std::uint8_t bits = defined(c->gameObject());
    if (const Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
        bits |= defined(rb->gameObject());
    return bits;
}

}  // namespace sniper
