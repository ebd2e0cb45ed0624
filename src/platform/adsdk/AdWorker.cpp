#include "platform/adsdk/AdWorker.h"

namespace sniper {

// The worker has run once, and waits, before the network is used: a thread's first time on
// the processor (its stack and start-up) is paid while the game loads, not by the frame of
// the network's first answer.
AdWorker::AdWorker(Dispatcher& dispatcher) : dispatcher_(dispatcher), thread_([this] { Run(); }) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return running_; });
}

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
    running_ = true;
    done_.notify_all();
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !batch_.empty(); });
        if (stopping_) return;
        for (auto& work : batch_) dispatcher_.Post(std::move(work));
        batch_.clear();
        done_.notify_all();
    }
}

}  // namespace sniper
