#pragma once
// A game object: a name, a tag, a layer, its own active flag, a Transform and components.
// Objects live in the world (see World.h); create them with `CreateGameObject` or
// `Instantiate`, remove them with `Destroy`.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"

namespace sniper {

class Component;
class Transform;
struct ClassInfo;
template <class T> const ClassInfo& ClassOf();

/// Scene membership: objects of the active scene go with it; persistent ones survive loads.
enum class SceneSlot : std::uint8_t { Active, Persistent };

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Its own flag and every parent's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; components below run OnEnable / OnDisable.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    SceneSlot sceneSlot() const { return sceneSlot_; }
    /// "Root/Child/Grandchild".
    std::string Path() const;

    // --- components -----------------------------------------------------------------
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(ClassOf<T>())); }
    /// Adds a component of a reflected class; nullptr if the class cannot be created.
    Component* AddComponent(const ClassInfo& cls);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component of (or derived from) T on this object.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth-first; inactive ones only on request.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then each parent in turn.
    template <class T> T* GetComponentInParent() const;
    /// By reflected class name (derived classes included).
    Component* GetComponent(std::string_view className) const;

    // --- look-ups across the loaded scenes -----------------------------------------
    /// An active object by name, or by path from a root ("HUD/Panel/Text"; a leading "/"
    /// is allowed). With `includeInactive`, inactive objects are found too.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    template <class T, class Fn> void VisitTree(bool includeInactive, Fn&& fn) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    SceneSlot sceneSlot_ = SceneSlot::Active;
    std::size_t worldIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace sniper

#include "platform/object/Transform.h"

namespace sniper {

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T, class Fn> void GameObject::VisitTree(bool includeInactive, Fn&& fn) const {
    // Pre-order, children in order, without recursion.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (const auto& c : go->components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (!fn(t)) return;
        const auto& kids = go->transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitTree<T>(includeInactive, [&](T* t) { found = t; return false; });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitTree<T>(includeInactive, [&](T* t) { out.push_back(t); return true; });
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace sniper

namespace sniper {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace sniper
