#pragma once
// The world: every live game object, the per-frame lists of components, the start queue
// and the end-of-frame destroy queue. Game code uses the free functions at the bottom.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace sniper {

struct ClassInfo;
class TemplateRef;

/// Which per-frame list a pass walks.
enum class FramePass : std::uint8_t { Fixed = 0, Update = 1, Late = 2 };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new active object under `parent` (or at the root of the active scene).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);

    /// Between Begin and EndBatch, new objects and components wait: EndBatch then runs
    /// Awake for all of them (parents before children, components in order), then OnEnable
    /// for all of them. Loading and cloning build whole trees this way. Batches nest.
    void BeginBatch();
    void EndBatch();

    /// Clones `original` with all its descendants and components (designer fields only);
    /// references that point inside the cloned tree are remapped to the clone, others are
    /// kept. The clone's name gets "(Clone)" appended.
    GameObject* Clone(GameObject* original, Transform* parent);

    /// Marks for destruction at the end of the frame (or after `delay` seconds of game
    /// time). Destroying a game object destroys its descendants; destroying a Transform is
    /// refused.
    void Destroy(Object* object, float delay = 0.0f);
    /// Destroys at once (scene unload, shutdown). Prefer `Destroy`.
    void DestroyImmediate(Object* object);
    /// Keeps a root object (and its tree) across scene loads.
    void MarkPersistent(GameObject* object);

    /// Root objects of both the active scene and the persistent set, in creation order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    /// Every object, including inactive ones and prototypes' children.
    template <class Fn> void ForEachObject(Fn&& fn) const {
        for (const auto& o : objects_) fn(o.get());
    }

    // --- the frame (called by the engine) ------------------------------------------
    /// Runs Start for every enabled component that has not started yet.
    void RunPendingStarts();
    /// Calls FixedUpdate, Update or LateUpdate of every live, started component that has it.
    void RunPass(FramePass pass);
    /// Applies due destroys (game time `now`), children with their parents.
    void FlushDestroys(double now);
    /// Destroys every object of the active scene (not the persistent ones).
    void UnloadActiveScene();
    /// Destroys everything (engine shutdown).
    void Clear();

    // --- internal hooks for GameObject / Component ----------------------------------
    void OnComponentAdded(Component* c);
    void RefreshActive(GameObject* root);
    void SetComponentEnabled(Component* c, bool enabled);
    void Reparent(Transform* child, Transform* newParent);

private:
    void Activate(Component* c);
    void Deactivate(Component* c);
    void JoinLists(Component* c);
    void LeaveLists(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RemoveRoot(GameObject* go);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> lists_[3];
    bool listsDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> startQueue_;
    struct PendingDestroy {
        double due;
        std::weak_ptr<LifeBlock> target;
    };
    std::vector<PendingDestroy> destroyQueue_;
    int batchDepth_ = 0;
    std::vector<Ref<Component>> batchAdded_;
    bool clearing_ = false;
};

// --- free functions for game code (they act on the current engine's world) -----------

World& CurrentWorld();
/// A new empty object, active, at the root or under `parent`.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
/// Clones an object of the scene (see World::Clone).
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Builds a template from content into the active scene; its root is named
/// "<template>(Clone)". nullptr when the template is empty or unknown.
GameObject* Instantiate(const TemplateRef& templ, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& templ, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(Object* object, float delay = 0.0f);
inline void Destroy(const Ref<GameObject>& r, float delay = 0.0f) { Destroy(r.get(), delay); }
void DontDestroyOnLoad(GameObject* object);

/// Every component of type T in the loaded scenes (inactive ones on request), in tree order.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* root : CurrentWorld().roots()) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* root : CurrentWorld().roots())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace sniper
