#pragma once
// The pose of a game object and its place in the hierarchy. Every object has exactly one,
// always its first component. Poses are stored local to the parent; world values are
// composed on demand and kept until this transform, one above it or the hierarchy
// changes (a walker under a few still groups reads its world pose many times a frame).

#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Math.h"

namespace sniper {

class Transform final : public Component {
public:
    // --- hierarchy -------------------------------------------------------------------
    Transform* parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr: to the scene root). With
    /// `worldPositionStays` the world pose is kept, otherwise the local pose is.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    Transform* root();
    /// Finds a descendant by a path of child names ("Targets/Guard1"), inactive included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // --- local pose ------------------------------------------------------------------
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; Touch(); }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = glm::normalize(q); Touch(); }
    void SetLocalScale(const Vector3& s) { localScale_ = s; Touch(); }
    Vector3 localEulerAngles() const { return math::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

    // --- world pose ------------------------------------------------------------------
    Vector3 position() const;
    Quaternion rotation() const;
    /// World scale, ignoring any shear from rotated non-uniform parents.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }

    /// Turns the object so that its forward points at `target` (world space).
    void LookAt(const Vector3& target, const Vector3& worldUp = math::kUp);
    void LookAt(const Transform* target, const Vector3& worldUp = math::kUp);
    /// Moves by `delta`, in world space or (selfSpace) in this object's own axes.
    void Translate(const Vector3& delta, bool selfSpace = true);
    /// Rotates by Euler angles, about the object's own axes or (worldSpace) the world's.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    /// Bumped on every change of this transform's local pose; services that mirror poses
    /// (physics, navigation) compare it to skip unmoved objects.
    std::uint32_t version() const { return version_; }

private:
    friend class World;
    friend class GameObject;
    void Touch() {
        ++version_;
        identity_ = -1;
        if (keptBelow_) Forget();
    }
    /// No offset, turn or scale of its own (the groups a scene arranges its objects in).
    bool IsIdentityPose() const;
    /// Drops the kept world values of this transform and every one below it.
    void Forget();
    void Keep(std::uint8_t value) const;
    /// The inverse of the world rotation, kept like the world values (children turned to a
    /// world rotation read it).
    Quaternion inverseRotation() const;
    void DetachFromParent();

    // World values composed once and kept (the bits of `kept_`); `keptBelow_` is set on
    // every transform that keeps one or has one below that does, so a change stops early.
    static constexpr std::uint8_t kWorldPosition = 1, kWorldRotation = 2, kWorldScale = 4, kInverseRotation = 8;
    mutable Vector3 worldPosition_{0, 0, 0};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 worldScale_{1, 1, 1};
    mutable Quaternion inverseRotation_{1, 0, 0, 0};
    mutable std::uint8_t kept_ = 0;
    mutable bool keptBelow_ = false;
    mutable std::int8_t identity_ = -1;  // IsIdentityPose: -1 not known yet, else 0 or 1

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    std::uint32_t version_ = 0;
};

}  // namespace sniper
