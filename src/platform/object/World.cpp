/*
 * Takes components through their life: Activate runs Awake and OnEnable, startQueue_ holds them
 * until RunPendingStarts calls Start, and JoinLists then enters them in the lists RunPass walks.
 * Deactivate takes them out again, and a component that has already started rejoins without
 * queueing. objects_ owns the game objects, while the other containers hold plain pointers or
 * handles. Callbacks may create, switch or destroy things, so loops copy their work into handles
 * first and check handle and flags again before each use. Batches hold back waking until a tree is
 * complete, and Destroy only queues work for FlushDestroys.
 */
#include "platform/object/World.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Engine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

World::World() = default;

World::~World() { Clear(); }

// --- creation ------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name_ = std::move(name);
    // An object's own position in objects_, which lets DestroyNow remove it without a search; it
    // must be updated whenever the object moves there.
    go->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));

    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    t->transform_ = t.get();
    t->class_ = &ClassOf<Transform>();
    // Set up front so that neither Awake nor Start is called for a transform.
    t->awoken_ = t->started_ = true;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));

    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // A new child shares its parent's scene slot and active state, which keeps both uniform
        // with what RefreshActive and Reparent maintain.
        go->sceneSlot_ = parent->gameObject()->sceneSlot_;
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        roots_.push_back(go);
        go->activeInHierarchy_ = true;
    }
    return go;
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    assert(batchDepth_ > 0 && "EndBatch without BeginBatch");
    if (--batchDepth_ > 0) return;
    std::vector<Ref<Component>> added;
    // Emptied before the callbacks run: the depth is 0 now, so components added by an Awake
    // activate at once instead of growing the list being walked.
    added.swap(batchAdded_);
    // Every Awake of the batch first, parents before children, so that each component's
    // OnEnable can rely on the others having woken.
    for (auto& r : added) {
        Component* c = r.get();
        // Components on an inactive object are left unwoken; RefreshActive wakes them when the
        // object is switched on.
        if (!c || c->awoken_ || !c->gameObject_->activeInHierarchy_) continue;
        c->awoken_ = true;
        c->Awake();
    }
    for (auto& r : added) {
        Component* c = r.get();
        // Flags are read afresh, since an Awake above may have disabled the component, switched
        // off its object or already activated it.
        if (c && c->gameObject_->activeInHierarchy_ && c->enabled_ && !c->live_) Activate(c);
    }
}

void World::OnComponentAdded(Component* c) {
    // Nothing is lost here: RefreshActive goes through all components of an object when it becomes
    // active.
    if (!c->gameObject_->activeInHierarchy_) return;
    if (batchDepth_ > 0) {
        batchAdded_.emplace_back(c);
        return;
    }
    if (c->enabled_)
        Activate(c);
    else if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
}

// --- activation ----------------------------------------------------------------------

void World::Activate(Component* c) {
    // Awake and OnEnable may destroy the component, so this handle is tested before c is touched
    // again.
    Ref<Component> keep(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!keep || !c->gameObject_->activeInHierarchy_ || !c->enabled_) return;
    }
    // Awake can switch the component off and on, in which case a nested call has already run
    // OnEnable.
    if (c->live_ || c->destroyed_) return;
    c->live_ = true;
    c->OnEnable();
    // If OnEnable switched the component off, Deactivate has already run, and joining the lists
    // now would leave a switched-off component being updated.
    if (!keep || !c->live_) return;
    if (c->started_) {
        JoinLists(c);
    } else if (!c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.emplace_back(c);
    }
}

void World::Deactivate(Component* c) {
    if (c->live_) {
        // Cleared before the callback so that a nested Deactivate does not run OnDisable a second
        // time.
        c->live_ = false;
        LeaveLists(c);
        c->OnDisable();
    }
    // Also drops what an Awake scheduled when the component is switched off before its
    // OnEnable ever ran.
    if (Engine* e = Engine::Current()) {
        e->scheduler().Cancel(*c);
        if (!c->routines_.empty()) e->routines().StopAll(*c);
    }
}

void World::SetComponentEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    // Recorded even while the object is inactive; RefreshActive reads it when the object comes on.
    c->enabled_ = enabled;
    if (!c->gameObject_->activeInHierarchy_) return;
    if (enabled)
        Activate(c);
    else
        Deactivate(c);
}

void World::RefreshActive(GameObject* root) {
    // Recompute activeInHierarchy below `root`; collect the objects whose flag changed.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        Transform* p = go->transform_->parent_;
        // Parents are popped before their children, so the parent's flag is already up to date
        // here.
        bool now = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (now == go->activeInHierarchy_) continue;  // nothing below changes either
        go->activeInHierarchy_ = now;
        changed.push_back(go);
        const auto& kids = go->transform_->children_;
        // Pushed in reverse so that the first child is popped first, which puts `changed` in tree
        // order, parents before children.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (changed.empty()) return;
    // Collected before any callback runs, since callbacks may destroy objects or change the
    // component lists.
    std::vector<Ref<Component>> comps;
    for (GameObject* go : changed)
        for (auto& c : go->components_) comps.emplace_back(c.get());
    // The first entry is `root` itself, and everything below can only have changed the same way,
    // so one test decides for all.
    if (changed.front()->activeInHierarchy_) {
        // Only switching on waits for EndBatch; switching off takes effect at once even inside a
        // batch.
        if (batchDepth_ > 0) {
            batchAdded_.insert(batchAdded_.end(), comps.begin(), comps.end());
            return;
        }
        // Wakes everything, disabled components included, before the loop below enables any, the
        // same order EndBatch uses.
        for (auto& r : comps)
            if (Component* c = r.get(); c && !c->awoken_ && c->gameObject_->activeInHierarchy_) {
                c->awoken_ = true;
                c->Awake();
            }
        for (auto& r : comps)
            if (Component* c = r.get(); c && c->enabled_ && c->gameObject_->activeInHierarchy_) Activate(c);
    } else {
        for (auto& r : comps)
            if (Component* c = r.get(); c && !c->gameObject_->activeInHierarchy_) Deactivate(c);
    }
}

// --- per-frame lists -----------------------------------------------------------------

namespace {
bool HasPass(const ClassInfo* cls, int pass) {
    if (!cls) return false;
    return pass == 0 ? cls->hasFixedUpdate : pass == 1 ? cls->hasUpdate : cls->hasLateUpdate;
}
}  // namespace

void World::JoinLists(Component* c) {
    for (int p = 0; p < 3; ++p) {
        // A slot of -1 means not in that list, so joining twice has no effect.
        if (!HasPass(c->class_, p) || c->listSlot_[p] >= 0) continue;
        c->listSlot_[p] = static_cast<int>(lists_[p].size());
        lists_[p].push_back(c);
    }
}

void World::LeaveLists(Component* c) {
    for (int p = 0; p < 3; ++p) {
        if (c->listSlot_[p] < 0) continue;
        // Nulled instead of erased because RunPass may be walking this list, and erasing would
        // shift the slots stored in other components.
        lists_[p][static_cast<std::size_t>(c->listSlot_[p])] = nullptr;
        c->listSlot_[p] = -1;
        listsDirty_[p] = true;
    }
}

void World::RunPendingStarts() {
    // Starts may create components whose Start is due too; a few rounds catch those, the
    // rest wait for the next start point.
    for (int round = 0; round < 8 && !startQueue_.empty(); ++round) {
        std::vector<Ref<Component>> queue;
        // Components queued by a Start land in the emptied queue and are taken in the next round.
        queue.swap(startQueue_);
        for (auto& r : queue) {
            Component* c = r.get();
            if (!c) continue;
            // Cleared before the live check, so that a component switched off in the meantime can
            // queue again when it is enabled.
            c->startQueued_ = false;
            if (!c->live_ || c->started_) continue;
            c->started_ = true;
            c->Start();
            // Start may have destroyed the component, so the handle is tested before live_.
            if (r && c->live_) JoinLists(c);
        }
    }
}

void World::RunPass(FramePass pass) {
    int p = static_cast<int>(pass);
    // Walked by index, since a component joining during the pass may make the vector reallocate.
    auto& list = lists_[p];
    // Components that join during the pass are appended and run from the next pass on;
    // ones that leave are nulled in place and skipped.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        switch (pass) {
            case FramePass::Fixed: c->FixedUpdate(); break;
            case FramePass::Update: c->Update(); break;
            case FramePass::Late: c->LateUpdate(); break;
        }
    }
    if (!listsDirty_[p]) return;
    // Closes the gaps while keeping the order and rewrites the stored slots: A, null, B becomes A,
    // B, and B moves from slot 2 to 1. It covers the whole list, not just the first n, because
    // components that joined during the pass have to move too.
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[i]->listSlot_[p] = static_cast<int>(out);
        list[out++] = list[i];
    }
    list.resize(out);
    listsDirty_[p] = false;
}

// --- hierarchy -----------------------------------------------------------------------

void World::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
}

void World::Reparent(Transform* child, Transform* newParent) {
    GameObject* go = child->gameObject();
    // A transform is listed either in its parent's children or in roots_, so it leaves the one
    // before entering the other.
    if (child->parent_)
        child->DetachFromParent();
    else
        RemoveRoot(go);
    child->parent_ = newParent;
    if (child->keptBelow_) child->Forget();  // its world pose now composes another way
    if (newParent) {
        newParent->children_.push_back(child);
        // The whole subtree takes over the slot of its new parent. An object moved to the root
        // keeps the slot it had.
        SceneSlot slot = newParent->gameObject()->sceneSlot_;
        std::vector<Transform*> stack{child};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->sceneSlot_ = slot;
            stack.insert(stack.end(), t->children_.begin(), t->children_.end());
        }
    } else {
        roots_.push_back(go);
    }
    // Must come after the links are set, as the active state is worked out from the new parent. It
    // may run Awake, OnEnable or OnDisable.
    RefreshActive(go);
}

void World::MarkPersistent(GameObject* object) {
    if (!object) return;
    // Starts at the root even when given a child, because UnloadActiveScene looks only at the
    // slots of roots and destroys whole trees.
    Transform* root = object->transform_->root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->sceneSlot_ = SceneSlot::Persistent;
        stack.insert(stack.end(), t->children_.begin(), t->children_.end());
    }
}

// --- cloning -------------------------------------------------------------------------

GameObject* World::Clone(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    // Holds back every Awake until fields are copied and references remapped, so that no callback
    // sees a half-built clone.
    BeginBatch();
    RemapTable table;
    std::vector<std::pair<Component*, Component*>> pairs;  // original, clone
    struct Item {
        GameObject* from;
        Transform* parent;
    };
    GameObject* cloneRoot = nullptr;
    std::vector<Item> stack{{original, parent}};
    while (!stack.empty()) {
        Item item = stack.back();
        stack.pop_back();
        GameObject* from = item.from;
        GameObject* to = CreateObject(from->name_, item.parent);
        if (!cloneRoot) cloneRoot = to;
        to->tag_ = from->tag_;
        to->layer_ = from->layer_;
        Transform* ft = from->transform_;
        // Written without Touch: the new transform keeps no world values yet, and its identity
        // flag is still unknown.
        to->transform_->localPosition_ = ft->localPosition_;
        to->transform_->localRotation_ = ft->localRotation_;
        to->transform_->localScale_ = ft->localScale_;
        table[from] = to;
        table[ft] = to->transform_;
        // Done before components and children are added, so they join an inactive object and are
        // not woken by this batch.
        if (!from->activeSelf_) to->SetActive(false);
        for (auto& c : from->components_) {
            // CreateObject has already made the clone's transform, and its pose is copied above.
            if (c.get() == ft || !c->class_) continue;
            Component* copy = to->AddComponent(*c->class_);
            if (!copy) continue;
            for (const FieldInfo& f : c->class_->fields) f.copy(*c, *copy);
            // Set directly because the copy has not been activated; EndBatch reads the flag when
            // deciding on OnEnable.
            copy->enabled_ = c->enabled_;
            table[c.get()] = copy;
            pairs.emplace_back(c.get(), copy);
        }
        const auto& kids = ft->children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), to->transform_});
    }
    // A second pass is needed because a field may point to an object that was cloned after its own
    // component, and the table is complete only now.
    for (auto& [from, copy] : pairs)
        for (const FieldInfo& f : copy->class_->fields)
            if (f.remap) f.remap(*copy, table);
    cloneRoot->name_ += "(Clone)";
    EndBatch();
    return cloneRoot;
}

// --- destruction ---------------------------------------------------------------------

void World::Destroy(Object* object, float delay) {
    // Requests made while Clear empties the containers are dropped.
    if (!object || clearing_) return;
    if (dynamic_cast<Transform*>(object)) {
        Log("Destroy: a Transform cannot be destroyed; destroy its game object instead");
        return;
    }
    double now = Engine::Current() ? Engine::Current()->clock().time : 0.0;
    // An undelayed request is visible at once, for example to Transform::Find, which skips pending
    // objects; a delayed one stays unmarked until its time comes.
    if (delay <= 0.0f) object->destroyPending_ = true;
    // At time 10 a delay of 2.5 is due at 12.5; negative delays count as 0. The target is held
    // weakly, since the object may be gone before then.
    destroyQueue_.push_back({now + std::max(0.0f, delay), object->Life()});
}

void World::FlushDestroys(double now) {
    // Destroys requested by OnDestroy callbacks join the same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (destroyQueue_[i].due > now + 1e-9) continue;
        std::shared_ptr<LifeBlock> block = destroyQueue_[i].target.lock();
        // An emptied target reports expired, so the sweep at the end removes handled entries
        // together with those whose object died earlier; entries not yet due stay.
        destroyQueue_[i].target.reset();
        if (!block || !block->object) continue;
        if (auto* go = dynamic_cast<GameObject*>(block->object))
            DestroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(block->object))
            DestroyComponentNow(c);
    }
    std::erase_if(destroyQueue_, [](const PendingDestroy& d) { return d.target.expired(); });
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c))
        DestroyComponentNow(c);
}

void World::DestroyComponentNow(Component* c) {
    Deactivate(c);
    // A component that never woke gets no OnDestroy. The flag is set before the call so that it
    // cannot run twice.
    if (!c->destroyed_ && c->awoken_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    c->destroyed_ = true;
    auto& comps = c->gameObject_->components_;
    // Searched for only after the callbacks, which may have changed the list; the erase frees the
    // component.
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void World::DestroyNow(GameObject* go) {
    // Pre-order list of the tree; disable and destroy callbacks run parents first, then
    // the objects are freed children first.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        g->destroyPending_ = true;
        const auto& kids = g->transform_->children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // Callbacks may destroy objects of this very tree, so each is looked up again through its
    // handle.
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& r : refs)
        if (GameObject* g = r.get())
            for (std::size_t i = 0; i < g->components_.size(); ++i) Deactivate(g->components_[i].get());
    for (auto& r : refs)
        if (GameObject* g = r.get())
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (!c->destroyed_ && c->awoken_) {
                    c->destroyed_ = true;
                    c->OnDestroy();
                }
                c->destroyed_ = true;
            }
    // Backwards through a parents-first list means children are freed before their parent.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* g = it->get();
        if (!g) continue;
        // Children created by OnDestroy callbacks go with their parent.
        while (!g->transform_->children_.empty()) DestroyNow(g->transform_->children_.back()->gameObject());
        Transform* t = g->transform_;
        if (t->parent_)
            t->DetachFromParent();
        else
            RemoveRoot(g);
        // The last object fills the gap, so removal takes constant time: of five, removing index 1
        // moves index 4 there and updates its worldIndex_. For the last object itself the move is
        // skipped. Order in objects_ is therefore not creation order.
        std::size_t idx = g->worldIndex_;
        // Taken out first so that the object outlives the bookkeeping and is freed when `owned`
        // goes out of scope, with objects_ already consistent.
        std::unique_ptr<GameObject> owned = std::move(objects_[idx]);
        if (idx + 1 != objects_.size()) {
            objects_[idx] = std::move(objects_.back());
            objects_[idx]->worldIndex_ = idx;
        }
        objects_.pop_back();
        // Components go before their object so that their handles clear first.
        owned->components_.clear();
    }
}

void World::UnloadActiveScene() {
    // Copied because DestroyNow removes entries from roots_ as it goes.
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* r : roots_)
        if (r->sceneSlot_ == SceneSlot::Active) doomed.emplace_back(r);
    for (auto& r : doomed)
        if (GameObject* g = r.get()) DestroyNow(g);
}

void World::Clear() {
    // Includes persistent roots, unlike UnloadActiveScene.
    std::vector<Ref<GameObject>> all(roots_.begin(), roots_.end());
    for (auto& r : all)
        if (GameObject* g = r.get()) DestroyNow(g);
    // Objects created by callbacks during the loop above may remain; they are freed here without
    // going through DestroyNow.
    clearing_ = true;
    objects_.clear();
    roots_.clear();
    for (auto& l : lists_) l.clear();
    startQueue_.clear();
    destroyQueue_.clear();
    batchAdded_.clear();
    clearing_ = false;
}

// --- free functions ------------------------------------------------------------------

World& CurrentWorld() { return Engine::Get().world(); }

GameObject* CreateGameObject(std::string name, Transform* parent) {
    return CurrentWorld().CreateObject(std::move(name), parent);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    return CurrentWorld().Clone(original, parent);
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    World& w = CurrentWorld();
    // This outer batch encloses the one in Clone, whose EndBatch then only lowers the depth. The
    // pose is thus set before any Awake runs.
    w.BeginBatch();
    GameObject* go = w.Clone(original, parent);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    w.EndBatch();
    return go;
}

GameObject* Instantiate(const TemplateRef& templ, Transform* parent) {
    if (!templ) return nullptr;
    std::vector<ContentError> errors;
    GameObject* go = Engine::Get().content().InstantiateTemplate(*templ.asset(), parent, &errors, templ.madeIn());
    // Errors are reported but do not discard the result; whatever was built is still returned.
    for (const auto& e : errors) ReportContentError(e.ToString());
    return go;
}

GameObject* Instantiate(const TemplateRef& templ, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    World& w = CurrentWorld();
    w.BeginBatch();
    GameObject* go = Instantiate(templ, parent);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    w.EndBatch();
    return go;
}

void Destroy(Object* object, float delay) {
    // Without a current engine this does nothing, whereas the functions above go through
    // Engine::Get.
    if (Engine* e = Engine::Current()) e->world().Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) { CurrentWorld().MarkPersistent(object); }

}  // namespace sniper
