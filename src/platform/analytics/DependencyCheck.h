#pragma once
// The mobile analytics SDK's dependency check. Its answer leaves from a thread of its own,
// as a real SDK's callback would, and reaches whoever asked through the main-thread
// dispatcher at the start of the next frame.
//
// How long the check takes is the SDK's business (MobileAnalytics counts it on the engine's
// real clock); `Answer` only hands the answer over: it blocks until the check's thread has
// posted it, so the frame in which an answer arrives depends on the simulated clock alone,
// never on thread timing. Destroying the check joins its thread; an answer never handed
// over is never posted.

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

    explicit DependencyCheck(DependencyStatus result);
    ~DependencyCheck();
    DependencyCheck(const DependencyCheck&) = delete;
    DependencyCheck& operator=(const DependencyCheck&) = delete;

    /// Main thread: the check's thread posts `deliver(result)` to `dispatcher`; returns
    /// once it has. `dispatcher` must outlive this object.
    void Answer(Dispatcher& dispatcher, Deliver deliver);
    DependencyStatus result() const { return result_; }

private:
    void Run();

    DependencyStatus result_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable posted_;
    Dispatcher* dispatcher_ = nullptr;
    Deliver pending_;
    bool stopping_ = false;
    std::thread worker_;  ///< started at the first answer
};

}  // namespace sniper
