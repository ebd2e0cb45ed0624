#include "platform/analytics/DependencyCheck.h"

namespace sniper {

// The check's thread starts with the check, and has run once before it returns: a thread's
// first time on the processor is paid while the game loads, not in a frame.
DependencyCheck::DependencyCheck(DependencyStatus result) : result_(result), worker_([this] { Run(); }) {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return running_; });
}

DependencyCheck::~DependencyCheck() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DependencyCheck::Ask() {
    {
        std::lock_guard lock(mutex_);
        hasAnswer_ = false;
        asked_ = true;
    }
    wake_.notify_one();
}

void DependencyCheck::Answer(Dispatcher& dispatcher, Deliver deliver) {
    DependencyStatus status;
    {
        std::unique_lock lock(mutex_);
        if (!asked_ && !hasAnswer_) {
            asked_ = true;
            wake_.notify_one();
        }
        answered_.wait(lock, [this] { return hasAnswer_; });
        hasAnswer_ = false;
        status = answer_;
    }
    dispatcher.Post([deliver = std::move(deliver), status] { deliver(status); });
}

void DependencyCheck::Run() {
    std::unique_lock lock(mutex_);
    running_ = true;
    answered_.notify_all();
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || asked_; });
        if (stopping_) return;
        asked_ = false;
        answer_ = result_;
        hasAnswer_ = true;
        answered_.notify_all();
    }
}

}  // namespace sniper
