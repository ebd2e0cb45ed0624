#pragma once
// DelayedCalls: a component's own method, named by its exact method name, called after a
// delay in game (scaled) seconds, once or repeating. Names are resolved against the
// class's method table when scheduled. Entries are kept in a slot pool ordered by a heap
// of (due time, sequence), so scheduling and firing cost O(log n) and calls due at the
// same moment fire in the order they were scheduled.

#include <cstdint>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"

namespace sniper {

class Component;
struct MethodInfo;

class Scheduler {
public:
    /// Schedules `method` of `owner` at game time `due`; repeating when `repeat` > 0.
    void Schedule(Component& owner, const MethodInfo& method, double due, float repeat);
    void Cancel(Component& owner);                                ///< every call of owner
    void Cancel(Component& owner, const MethodInfo& method);
    bool IsPending(const Component& owner, const MethodInfo* method = nullptr) const;
    /// Fires every call due at or before `now`, in due order. A repeating call is
    /// rescheduled from its due time. Calls scheduled while firing wait at least until the
    /// next frame even when their delay is 0.
    void FireDue(double now);
    std::size_t pendingCount() const { return live_; }
    void Clear();

private:
    struct Entry {
        Ref<Component> owner;
        const MethodInfo* method = nullptr;
        double due = 0;
        float repeat = 0;
        std::uint32_t generation = 0;
        bool used = false;
    };
    struct HeapItem {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t generation;
        bool operator>(const HeapItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    void Release(std::uint32_t slot);
    void Push(std::uint32_t slot);

    std::vector<Entry> slots_;
    std::vector<std::uint32_t> free_;
    std::priority_queue<HeapItem, std::vector<HeapItem>, std::greater<>> heap_;
    std::uint64_t seq_ = 0;
    std::size_t live_ = 0;
};

}  // namespace sniper
