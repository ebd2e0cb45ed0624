#pragma once
// The main-thread dispatcher: services that report from other threads (the ad network,
// the mobile analytics service) post work here; the engine runs it at the start of the
// next frame, on the main thread, in the order posted.

#include <functional>
#include <mutex>
#include <vector>

namespace sniper {

class Dispatcher {
public:
    /// Safe from any thread.
    void Post(std::function<void()> work);
    /// Main thread only: runs everything posted so far (work posted meanwhile waits for
    /// the next call).
    void RunPending();
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace sniper
