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
        if (e.stopRequested) return false;
        if (leaf.promise().child) return true;   // it started a nested routine that waits
        if (!leaf.done()) return true;           // it waits again
        Routine::Handle parent = leaf.promise().parent;
        leaf.destroy();
        if (!parent) {
            e.root = {};
            return false;
        }
        parent.promise().child = {};
        leaf = parent;
    }
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    routines_.push_back({id, Ref<Component>(&owner), h});
    owner.routines_.push_back(id);
    std::size_t index = routines_.size() - 1;
    routines_[index].running = true;
    bool alive = Advance(routines_[index], 0, 0, 0);
    // The vector may have grown while the routine ran; find it again by id.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id; });
    it->running = false;
    if (!alive) {
        Remove(static_cast<std::size_t>(it - routines_.begin()));
        return 0;
    }
    return id;
}

void RoutineRunner::ForgetOwned(Entry& e) {
    if (Component* c = e.owner.get()) {
        auto& mine = c->routines_;
        mine.erase(std::remove(mine.begin(), mine.end(), e.id), mine.end());
    }
}

void RoutineRunner::Remove(std::size_t index) {
    Entry& e = routines_[index];
    ForgetOwned(e);
    if (e.root) Destroy(e.root);
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(index));
}

void RoutineRunner::Stop(RoutineId id) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == routines_.end()) return;
    if (it->running) {
        // Stopping itself from inside: the frame is destroyed once it yields.
        it->stopRequested = true;
        ForgetOwned(*it);
        return;
    }
    Remove(static_cast<std::size_t>(it - routines_.begin()));
}

void RoutineRunner::StopAll(Component& owner) {
    std::vector<RoutineId> ids = owner.routines_;
    for (RoutineId id : ids) Stop(id);
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopRequested; });
}

void RoutineRunner::Step(double now, double real, std::int64_t frame) {
    std::vector<RoutineId> ids;
    ids.reserve(routines_.size());
    for (const auto& e : routines_) ids.push_back(e.id);
    for (RoutineId id : ids) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == routines_.end() || it->stopRequested) continue;
        it->running = true;
        bool alive = Advance(*it, now, real, frame);
        it = std::find_if(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id; });
        it->running = false;
        if (!alive) Remove(static_cast<std::size_t>(it - routines_.begin()));
    }
}

void RoutineRunner::Clear() {
    for (auto& e : routines_) {
        ForgetOwned(e);
        if (e.root) Destroy(e.root);
    }
    routines_.clear();
}

}  // namespace sniper
