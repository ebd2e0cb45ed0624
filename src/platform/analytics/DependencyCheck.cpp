#include "platform/analytics/DependencyCheck.h"

namespace sniper {

DependencyCheck::DependencyCheck(DependencyStatus result) : result_(result) {}

DependencyCheck::~DependencyCheck() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DependencyCheck::Answer(Dispatcher& dispatcher, Deliver deliver) {
    std::unique_lock lock(mutex_);
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    dispatcher_ = &dispatcher;
    pending_ = std::move(deliver);
    wake_.notify_one();
    posted_.wait(lock, [this] { return !pending_; });
}

void DependencyCheck::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        if (stopping_) return;
        const DependencyStatus status = result_;
        dispatcher_->Post([deliver = std::move(pending_), status] { deliver(status); });
        pending_ = nullptr;
        posted_.notify_all();
    }
}

}  // namespace sniper
