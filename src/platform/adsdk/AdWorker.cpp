#include "platform/adsdk/AdWorker.h"

namespace sniper {

AdWorker::AdWorker(Dispatcher& dispatcher) : dispatcher_(dispatcher), thread_([this] { Run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::Deliver(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    std::unique_lock lock(mutex_);
    batch_ = std::move(batch);
    wake_.notify_all();
    done_.wait(lock, [this] { return batch_.empty(); });
}

void AdWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !batch_.empty(); });
        if (stopping_) return;
        for (auto& work : batch_) dispatcher_.Post(std::move(work));
        batch_.clear();
        done_.notify_all();
    }
}

}  // namespace sniper
