/*
 * Owns started routines and resumes them as their waits end. Each entry holds the root of a chain
 * of nested coroutines, and only the deepest one is tested and resumed; when it finishes, control
 * climbs to its parent. Because a resumed routine can call back into Start or Stop, entries carry
 * flags that delay destroying a running frame and, during a step, shrinking the list.
 */
#include "platform/schedule/RoutineRunner.h"

#include <algorithm>

#include "platform/object/Component.h"

namespace sniper {

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Destroy(Routine::Handle root) {
    // Destroy the nested chain from the deepest routine up.
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

namespace {
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
bool WaitOver(const Routine::promise_type& p, double now, double real, std::int64_t frame) {
    switch (p.wait) {
        case WaitKind::None: return true;
        // The small tolerance absorbs rounding: a wait until 2.0 is already over at 1.9999999995.
        case WaitKind::GameTime: return now + 1e-9 >= p.until;
        case WaitKind::RealTime: return real + 1e-9 >= p.until;
        case WaitKind::Frame: return static_cast<double>(frame) > p.until;
        case WaitKind::Condition: return !p.condition || p.condition();
    }
    return true;
}
}  // namespace

bool RoutineRunner::Advance(Entry& e, double now, double real, std::int64_t frame) {
    // Resumes the deepest routine whose wait is over; a nested routine that ends hands
    // control straight back to its parent. Returns false once the whole chain ended.
    Routine::Handle leaf = Leaf(e.root);
    if (!WaitOver(leaf.promise(), now, real, frame)) return true;
    for (;;) {
        leaf.promise().wait = WaitKind::None;
        leaf.promise().condition = nullptr;
        leaf.resume();
        // Checked before touching the leaf: the chain is still whole here, so the caller's Remove
        // can destroy it from the root.
        if (e.stopRequested) return false;
        if (leaf.promise().child) return true;   // it started a nested routine that waits
        if (!leaf.done()) return true;           // it waits again
        Routine::Handle parent = leaf.promise().parent;
        leaf.destroy();
        if (!parent) {
            // The root frame was just destroyed; clearing the handle keeps Remove from destroying
            // it again.
            e.root = {};
            return false;
        }
        parent.promise().child = {};
        // The parent is resumed without a wait test, since its wait was set to None when it
        // awaited the child.
        leaf = parent;
    }
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    const RoutineId id = nextId_++;
    // Entries are held by pointer, so the reference below survives if the routine starts others
    // and the vector reallocates.
    routines_.push_back(std::make_unique<Entry>(Entry{id, Ref<Component>(&owner), h}));
    owner.routines_.push_back(id);
    Entry& e = *routines_.back();
    e.running = true;
    // The zero times don't matter: a fresh routine's wait is None, which counts as over.
    const bool alive = Advance(e, 0, 0, 0);
    e.running = false;
    if (!alive) {
        Remove(e);
        return 0;
    }
    return id;
}

RoutineRunner::Entry* RoutineRunner::Find(RoutineId id) const {
    for (const auto& e : routines_)
        if (e->id == id && !e->removed) return e.get();
    return nullptr;
}

void RoutineRunner::ForgetOwned(Entry& e) {
    if (Component* c = e.owner.get()) {
        auto& mine = c->routines_;
        mine.erase(std::remove(mine.begin(), mine.end(), e.id), mine.end());
    }
}

// Outside a step this frees the entry, so e must not be used afterwards. During a step the entry
// stays, marked removed, so that Step's indices remain valid.
void RoutineRunner::Remove(Entry& e) {
    if (e.removed) return;
    e.removed = true;
    ForgetOwned(e);
    if (e.root) Destroy(e.root);
    e.root = {};
    if (!stepping_)
        std::erase_if(routines_, [&e](const std::unique_ptr<Entry>& p) { return p.get() == &e; });
}

void RoutineRunner::Stop(RoutineId id) {
    Entry* e = Find(id);
    if (!e) return;
    if (e->running) {
        // Stopping itself from inside: the frame is destroyed once it yields.
        e->stopRequested = true;
        // The owner drops the id now, though the frame lives on until Advance returns.
        ForgetOwned(*e);
        return;
    }
    Remove(*e);
}

void RoutineRunner::StopAll(Component& owner) {
    // Works on a copy because Stop erases ids from the owner's list.
    std::vector<RoutineId> ids = owner.routines_;
    for (RoutineId id : ids) Stop(id);
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    const Entry* e = Find(id);
    return e && !e->stopRequested;
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->removed; }));
}

void RoutineRunner::Step(double now, double real, std::int64_t frame) {
    // Only the routines there when the step began; those started during it wait.
    const std::size_t count = routines_.size();
    // If a routine calls Step itself, only the outermost call sweeps the list; the running check
    // skips the routine already being resumed.
    const bool outer = !stepping_;
    stepping_ = true;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *routines_[i];
        if (e.removed || e.stopRequested || e.running) continue;
        e.running = true;
        const bool alive = Advance(e, now, real, frame);
        e.running = false;
        if (!alive) Remove(e);
    }
    if (outer) {
        stepping_ = false;
        std::erase_if(routines_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }
}

// Doesn't go through Remove, which could erase from the list while this loop walks it.
void RoutineRunner::Clear() {
    for (auto& e : routines_) {
        if (e->removed) continue;
        ForgetOwned(*e);
        if (e->root) Destroy(e->root);
    }
    routines_.clear();
}

}  // namespace sniper
