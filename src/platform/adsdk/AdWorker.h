#pragma once
// The ad network's worker thread. The network's answers (an ad loaded, a video watched)
// leave from here, as a real network's callbacks would, and reach the game through the
// engine's main-thread dispatcher at the start of the next frame.
//
// Deliver blocks until the worker has posted the whole batch, so the frame in which an
// answer arrives depends only on the simulated clock, never on thread timing.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/schedule/Dispatcher.h"

namespace sniper {

class AdWorker {
public:
    explicit AdWorker(Dispatcher& dispatcher);
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    /// Posts each piece of work to the dispatcher from the worker thread; returns when done.
    void Deliver(std::vector<std::function<void()>> batch);

private:
    void Run();

    Dispatcher& dispatcher_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::function<void()>> batch_;
    bool stopping_ = false;
    bool running_ = false;  ///< the worker has started
    std::thread thread_;
};

}  // namespace sniper
