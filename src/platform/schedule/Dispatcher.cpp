/*
 * Queues closures under a mutex and runs them, in posting order, on whichever thread calls
 * RunPending.
 */
#include "platform/schedule/Dispatcher.h"

namespace sniper {

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void Dispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the batch run unlocked, so work may itself call Post without deadlocking.
        batch.swap(queue_);
    }
    for (auto& work : batch)
        if (work) work();
}

std::size_t Dispatcher::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace sniper
