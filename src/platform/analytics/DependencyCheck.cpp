#include "platform/analytics/DependencyCheck.h"

namespace sniper {

DependencyCheck::DependencyCheck(DependencyStatus result, std::chrono::milliseconds duration)
    : result_(result), duration_(duration) {}

DependencyCheck::~DependencyCheck() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DependencyCheck::Start(Dispatcher& dispatcher, Deliver deliver) {
    // A previous check has already posted its result (the caller starts one at a time),
    // so its thread is finishing and the join is brief.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, &dispatcher, deliver = std::move(deliver)]() mutable {
        Run(dispatcher, std::move(deliver));
    });
}

void DependencyCheck::Run(Dispatcher& dispatcher, Deliver deliver) {
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, duration_, [this] { return stopping_; })) return;
    }
    DependencyStatus status = result_;
    dispatcher.Post([deliver = std::move(deliver), status] { deliver(status); });
}

}  // namespace sniper
