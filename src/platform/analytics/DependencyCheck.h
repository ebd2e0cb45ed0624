#pragma once
// The mobile analytics SDK's dependency check. Its answer is worked out on a thread of its
// own, as a real SDK's would be, and reaches whoever asked through the main-thread
// dispatcher at the start of the next frame.
//
// How long the check takes is the SDK's business (MobileAnalytics counts it on the engine's
// real clock). `Ask` sets the check's thread to work as soon as the check starts; `Answer`
// hands the answer over when it is due: it takes what the thread found (waiting for it in
// the rare case it is not there yet) and posts it, so the frame in which an answer arrives
// depends on the simulated clock alone, never on thread timing, and a frame does not wait
// for another thread to be scheduled. Destroying the check joins its thread.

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

    /// Main thread: the check's thread starts working out an answer.
    void Ask();
    /// Main thread: posts `deliver(answer)` to `dispatcher` once the check's thread has the
    /// answer to the last `Ask` (asking now when nothing was asked). `dispatcher` must
    /// outlive the call.
    void Answer(Dispatcher& dispatcher, Deliver deliver);
    DependencyStatus result() const { return result_; }

private:
    void Run();

    DependencyStatus result_;
    std::mutex mutex_;
    std::condition_variable wake_;      ///< the check's thread: asked, or stop
    std::condition_variable answered_;  ///< the main thread: an answer is there
    bool asked_ = false;
    bool hasAnswer_ = false;
    DependencyStatus answer_{};
    bool stopping_ = false;
    bool running_ = false;  ///< the check's thread has started
    std::thread worker_;  ///< last: started once everything above is set
};

}  // namespace sniper
