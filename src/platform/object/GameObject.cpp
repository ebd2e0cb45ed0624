/*
 * Keeps an object's own state and finds objects by name, path or tag. Changes to the active flag
 * and to the component list are made locally first, then reported to the current engine's world if
 * there is one. Searches start from the world's roots and walk the transforms with an explicit
 * stack, so deep trees cost no recursion.
 */
#include "platform/object/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // activeSelf_ must already hold the new value here, as the world is given just the object and
    // no flag.
    if (Engine* e = Engine::Current()) e->world().RefreshActive(this);
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Climbs to the root, putting each parent's name in front: "Text" becomes "Panel/Text", then
    // "HUD/Panel/Text".
    for (Transform* t = transform_->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

Component* GameObject::AddComponent(const ClassInfo& cls) {
    if (!cls.create) return nullptr;
    std::unique_ptr<Component> c = cls.create();
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->class_ = &cls;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // The world hears of the component last, once its object, transform and class are set and
    // components_ owns it. The raw pointer was taken earlier because the move empties c.
    if (Engine* e = Engine::Current()) e->world().OnComponentAdded(raw);
    return raw;
}

Component* GameObject::GetComponent(std::string_view className) const {
    const ClassInfo* cls = ClassRegistry::Get().Find(className);
    if (!cls) return nullptr;
    for (const auto& c : components_)
        if (c->Class() && c->Class()->IsA(*cls)) return c.get();
    return nullptr;
}

namespace {
// Splits "A/B/C" (leading "/" ignored) and walks from a root whose name is A.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path, bool includeInactive) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "A/B/C" the head is "A" and "B/C" goes to Transform::Find. For "/A" no slash is left, so
    // the head is the whole name and the root itself is the result.
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->IsDestroyPending() || root->name() != head) continue;
        GameObject* found = root;
        if (slash != std::string_view::npos) {
            Transform* t = root->transform()->Find(path.substr(slash + 1));
            found = t ? t->gameObject() : nullptr;
        }
        // A root that matches by name but lacks the child, or whose result is inactive, does not
        // end the search; a later root of the same name may still match.
        if (found && (includeInactive || found->activeInHierarchy())) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
    World& w = CurrentWorld();
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(w.roots(), nameOrPath, includeInactive);
    // A plain name: the first object with that name, searching each root's tree in order.
    for (GameObject* root : w.roots()) {
        std::vector<Transform*> stack{root->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->gameObject();
            // Skipping an inactive object also skips its whole subtree, since its children are
            // pushed further down.
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (go->name() == nameOrPath && !go->IsDestroyPending()) return go;
            const auto& kids = t->children();
            // Pushed in reverse so that the first child is popped first, which keeps the search in
            // hierarchy order.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : CurrentWorld().roots()) {
        std::vector<Transform*> stack{root->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) continue;
            if (go->CompareTag(tag) && !go->IsDestroyPending()) out.push_back(go);
            const auto& kids = t->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
    }
    return out;
}

}  // namespace sniper
