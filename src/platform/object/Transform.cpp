/*
 * Stores each pose relative to its parent and composes world values by recursing up the parent
 * chain; world setters run the same chain backwards to find the local pose to store. Composed
 * values stay in mutable fields flagged in kept_, and Keep raises keptBelow_ on every transform
 * above. Touch, detaching and reparenting call Forget, which follows those flags down and drops
 * what has gone stale. Code that writes a local field directly must therefore end in Touch, as
 * SetParent does.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Reflection.h"

namespace sniper {

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Takes one name per round and looks among direct children only: "Targets/Guard1" finds "Targets",
// then "Guard1" below it. An empty path returns this transform. There is no backtracking: with two
// children of the same name, the first is followed even if the rest of the path exists only under
// the second.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject()->name() == head && !c->gameObject()->IsDestroyPending()) {
                next = c;
                break;
            }
        t = next;
        // Without the npos test, npos + 1 would wrap to 0 and the last name would be searched for
        // again one level down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index counts positions with this transform already taken out. In A, B, C, moving A to 2
// leaves B, C, and inserting at 2 gives B, C, A. Larger values clamp to the end, which
// SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& kids = parent_->children_;
    kids.erase(std::find(kids.begin(), kids.end(), this));
    index = std::clamp(index, 0, static_cast<int>(kids.size()));
    kids.insert(kids.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

// Cuts only the link to the parent; World::Reparent adds the root entry or the new link itself.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& kids = parent_->children_;
    kids.erase(std::find(kids.begin(), kids.end(), this));
    parent_ = nullptr;
    if (keptBelow_) Forget();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Moving under one's own descendant would close a loop in the parent chain, and root() and the
    // world getters would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before relinking, because afterwards these would compose through the new parent.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    if (Engine* e = Engine::Current()) {
        e->world().Reparent(this, parent);
    } else {
        DetachFromParent();
        parent_ = parent;
        if (parent) parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPositionAndRotation(p, r);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // Divides the old world scale per axis: 2 under a parent scaled 4 becomes 0.5. A zero
        // parent axis has no quotient, so the world value is taken as it is.
        localScale_ = {ps.x ? s.x / ps.x : s.x, ps.y ? s.y / ps.y : s.y, ps.z ? s.z / ps.z : s.z};
    }
    // localScale_ was written directly above, after the last Touch, so the identity flag and kept
    // values need dropping again.
    Touch();
}

Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 m = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(Matrix4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// An unflagged child has nothing kept anywhere below it, so its whole branch is skipped.
void Transform::Forget() {
    kept_ = 0;
    keptBelow_ = false;
    for (Transform* c : children_)
        if (c->keptBelow_) c->Forget();
}

void Transform::Keep(std::uint8_t value) const {
    kept_ |= value;
    // Stops at the first flagged transform, since everything above that one is flagged already.
    for (const Transform* t = this; t && !t->keptBelow_; t = t->parent_) t->keptBelow_ = true;
}

// Each world value is composed exactly as it would be without keeping it, so a kept value
// and a fresh one are the same to the last bit.
Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    if (!(kept_ & kWorldPosition)) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        Keep(kWorldPosition);
    }
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (!(kept_ & kWorldRotation)) {
        // The recursion fills the chain above as well, so a sibling read later needs only one
        // multiplication.
        worldRotation_ = parent_->rotation() * localRotation_;
        Keep(kWorldRotation);
    }
    return worldRotation_;
}

Quaternion Transform::inverseRotation() const {
    // Unlike the other world values this one is kept for roots too, because even there it has to
    // be computed.
    if (!(kept_ & kInverseRotation)) {
        inverseRotation_ = glm::inverse(rotation());
        Keep(kInverseRotation);
    }
    return inverseRotation_;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (!(kept_ & kWorldScale)) {
        worldScale_ = parent_->lossyScale() * localScale_;
        Keep(kWorldScale);
    }
    return worldScale_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the local one is inverse(parent) * world. Normalizing
    // stops rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(parent_ ? parent_->inverseRotation() * q : q);
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // The limit is on the squared length, so a target nearer than 1e-6 units gives no usable
    // direction and the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::Translate(const Vector3& delta, bool selfSpace) {
    SetPosition(position() + (selfSpace ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = math::Euler(eulerDegrees);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = math::AngleAxis(degrees, axis);
    // Turns the offset from the point: at (2,0,0) about (1,0,0), 180 degrees around the y axis
    // lands on (0,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

bool Transform::IsIdentityPose() const {
    // Compared exactly, so (-1,0,0,0), the same turn, counts as no identity and merely takes the
    // full path.
    if (identity_ < 0)
        identity_ = localPosition_ == Vector3(0, 0, 0) && localRotation_.w == 1 && localRotation_.x == 0 &&
                    localRotation_.y == 0 && localRotation_.z == 0 && localScale_ == Vector3(1, 1, 1);
    return identity_ != 0;
}

namespace {
// A point that passes through an identity pose unchanged to the last bit: no coordinate
// is zero (whose sign the sums may flip), infinite or NaN.
bool PassesIdentityExactly(const Vector3& p) {
    constexpr float kMax = std::numeric_limits<float>::max();
    return std::abs(p.x) > 0 && std::abs(p.x) <= kMax && std::abs(p.y) > 0 && std::abs(p.y) <= kMax &&
           std::abs(p.z) > 0 && std::abs(p.z) <= kMax;
}
}  // namespace

Vector3 Transform::TransformPoint(const Vector3& local) const {
    if (IsIdentityPose() && PassesIdentityExactly(local)) return parent_ ? parent_->TransformPoint(local) : local;
    // Scale, then turn, then offset: (1,0,0) with scale 2 and position (5,0,0) gives (7,0,0),
    // which then goes through the parent.
    Vector3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost parent first and this transform last, so 7 comes back as (7 - 5) / 2 =
    // 1. An axis scaled to zero cannot be recovered and yields 0.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    if (IsIdentityPose() && PassesIdentityExactly(p)) return p;
    Vector3 d = glm::inverse(localRotation_) * (p - localPosition_);
    return {localScale_.x ? d.x / localScale_.x : 0.0f, localScale_.y ? d.y / localScale_.y : 0.0f,
            localScale_.z ? d.z / localScale_.z : 0.0f};
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return inverseRotation() * world;
}

}  // namespace sniper

SNIPER_COMPONENT(sniper::Transform)
