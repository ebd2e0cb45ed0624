#pragma once
// The components a service advances every frame (live animators, live legacy animations).
// A component joins when it becomes live and leaves when it stops; it holds a weak handle
// to the list, so leaving is safe after the service is gone (engine shutdown).
// Walking the list tolerates joins and leaves from inside the walk: a component that
// leaves is skipped, one that joins waits for the next walk.

#include <cstddef>
#include <memory>
#include <vector>

namespace sniper {

template <class T>
class DrivenList {
public:
    /// Where a component sits in its list.
    struct Membership {
        std::weak_ptr<DrivenList> list;
        std::size_t index = 0;
    };

    static void Join(const std::shared_ptr<DrivenList>& list, T* item, Membership& m) {
        Leave(m);
        m.list = list;
        m.index = list->Add(item);
    }
    static void Leave(Membership& m) {
        if (auto list = m.list.lock()) list->Remove(m.index);
        m.list.reset();
    }

    /// Calls `fn(T&)` for every member present when the walk starts and still present.
    template <class Fn> void ForEach(Fn&& fn) {
        const std::size_t count = items_.size();
        ++walking_;
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = items_[i]) fn(*item);
        --walking_;
    }
    std::size_t size() const { return items_.size() - free_.size(); }

private:
    std::size_t Add(T* item) {
        if (!free_.empty() && walking_ == 0) {
            std::size_t i = free_.back();
            free_.pop_back();
            items_[i] = item;
            return i;
        }
        items_.push_back(item);
        return items_.size() - 1;
    }
    void Remove(std::size_t index) {
        if (index >= items_.size() || !items_[index]) return;
        items_[index] = nullptr;
        free_.push_back(index);
    }

    std::vector<T*> items_;          // not owned; null where a member left
    std::vector<std::size_t> free_;  // empty slots
    int walking_ = 0;
};

}  // namespace sniper
