#pragma once
// The mobile analytics SDK's dependency check: it runs on a thread of its own for
// `duration` and finds `result`; the result is then posted to a main-thread dispatcher,
// so whoever asked hears it on the main thread at the start of a later frame.
// Destroying the check stops a check under way (nothing is posted) and joins its thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/analytics/DependencyStatus.h"
#include "platform/schedule/Dispatcher.h"

namespace sniper {

class DependencyCheck {
public:
    using Deliver = std::function<void(DependencyStatus)>;  ///< runs on the main thread

    DependencyCheck(DependencyStatus result, std::chrono::milliseconds duration);
    ~DependencyCheck();
    DependencyCheck(const DependencyCheck&) = delete;
    DependencyCheck& operator=(const DependencyCheck&) = delete;

    /// Main thread. Starts one check; `dispatcher` must outlive this object.
    void Start(Dispatcher& dispatcher, Deliver deliver);

private:
    void Run(Dispatcher& dispatcher, Deliver deliver);

    DependencyStatus result_;
    std::chrono::milliseconds duration_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sniper
