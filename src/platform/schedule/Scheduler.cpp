/*
 * Keeps delayed calls in reusable slots, while a heap of due times and sequence numbers decides
 * the firing order. Cancelling frees the slot but leaves its heap item behind, and FireDue
 * discards that item when the generations differ. Each owner also lists its slots, which Schedule
 * and Release keep in step, so cancelling needs no search of the pool.
 */
#include "platform/schedule/Scheduler.h"

#include <algorithm>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

void Scheduler::Push(std::uint32_t slot) {
    const Entry& e = slots_[slot];
    heap_.push({e.due, seq_++, slot, e.generation});
}

void Scheduler::Schedule(Component& owner, const MethodInfo& method, double due, float repeat) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Entry& e = slots_[slot];
    e.owner = Ref<Component>(&owner);
    e.method = &method;
    e.due = due;
    e.repeat = repeat;
    e.used = true;
    // A slot first used at generation 1 is released at 2 and reused at 3, so an old heap item
    // carrying 1 can't fire the new call.
    ++e.generation;
    owner.invokeSlots_.push_back(slot);
    ++live_;
    Push(slot);
}

void Scheduler::Release(std::uint32_t slot) {
    Entry& e = slots_[slot];
    if (!e.used) return;
    if (Component* c = e.owner.get()) {
        auto& mine = c->invokeSlots_;
        if (auto it = std::find(mine.begin(), mine.end(), slot); it != mine.end()) {
            *it = mine.back();
            mine.pop_back();
        }
    }
    e.used = false;
    e.owner.reset();
    e.method = nullptr;
    ++e.generation;  // heap items for this slot are now stale
    free_.push_back(slot);
    --live_;
}

void Scheduler::Cancel(Component& owner) {
    while (!owner.invokeSlots_.empty()) Release(owner.invokeSlots_.back());
}

void Scheduler::Cancel(Component& owner, const MethodInfo& method) {
    std::vector<std::uint32_t> doomed;
    // Collected first because Release reorders invokeSlots_ by moving its last element into the
    // gap.
    for (std::uint32_t s : owner.invokeSlots_)
        if (slots_[s].method == &method) doomed.push_back(s);
    for (std::uint32_t s : doomed) Release(s);
}

bool Scheduler::IsPending(const Component& owner, const MethodInfo* method) const {
    if (!method) return !owner.invokeSlots_.empty();
    for (std::uint32_t s : owner.invokeSlots_)
        if (slots_[s].method == method) return true;
    return false;
}

void Scheduler::FireDue(double now) {
    // Calls scheduled by the calls fired here carry a later sequence number and wait for
    // the next frame, so a zero-delay call cannot loop within one frame.
    const std::uint64_t limit = seq_;
    while (!heap_.empty()) {
        HeapItem top = heap_.top();
        if (top.due > now + 1e-9 || top.seq >= limit) break;
        heap_.pop();
        Entry& e = slots_[top.slot];
        if (!e.used || e.generation != top.generation) continue;
        // Copied out because Release clears both fields in the entry.
        Component* owner = e.owner.get();
        const MethodInfo* method = e.method;
        if (!owner || !method) {
            Release(top.slot);
            continue;
        }
        // The slot is settled before the call: the method may cancel it, or schedule more and
        // reallocate slots_, leaving e dangling. Due at 1.0 with repeat 0.5 and fired at 1.2, it
        // is next due at 1.5.
        if (e.repeat > 0.0f) {
            e.due += e.repeat;
            Push(top.slot);
        } else {
            Release(top.slot);
        }
        method->invoke(*owner, CallArg{});
    }
}

void Scheduler::Clear() {
    // Unused slots return at once from Release; the slots themselves remain, keeping their
    // generations.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) Release(i);
    heap_ = {};
}

}  // namespace sniper
