#pragma once
// The mobile analytics SDK: a dependency check that must pass before it initialises, user
// properties, and named events with up to 25 parameters.
//
// Before the SDK is initialised, events and user properties are queued (up to
// `maxQueued`, later ones dropped) and go out in order once a check finds the SDK
// Available. Events logged while collection is switched off are dropped.
// Each event that goes out is reported to the trace ("analytics", service "mobile", name,
// params) and appended to <dataDir>/analytics/mobile.jsonl (by the journal's own writer
// thread, so the disk never holds up a frame). A user property goes out as
// the trace event "analytics" with service "mobile", name "user_property" and params
// {property name: value}, and as the journal line {"user_property":..,"value":..}.
//
// Main thread only, except that the dependency check answers from a thread of its own
// through the engine's main-thread dispatcher. The check takes `checkDuration` of the
// engine's real clock: at the end of the first frame past that, its answer is posted, and
// it arrives at the start of the next frame (so a run repeats exactly, however the threads
// are scheduled). The service must live in (be added to) the engine whose dispatcher it
// posts to.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsParams.h"
#include "platform/analytics/DependencyCheck.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/engine/Engine.h"

namespace sniper {

struct MobileAnalyticsOptions {
    std::filesystem::path dataDir;                                ///< empty: no journal file
    DependencyStatus checkResult = DependencyStatus::Available;   ///< what the dependency check finds
    std::chrono::milliseconds checkDuration{10};                  ///< how long the check takes, on the real clock
    std::size_t maxQueued = 500;                                  ///< events and properties kept before initialisation
};

class MobileAnalytics : public Subsystem {
public:
    static constexpr std::size_t kMaxParams = 25;          ///< parameters per event
    static constexpr std::size_t kMaxNameLength = 40;      ///< characters of an event or parameter name
    static constexpr std::size_t kMaxStringLength = 100;   ///< characters of a string parameter value
    static constexpr std::size_t kMaxPropertyNameLength = 24;
    static constexpr std::size_t kMaxPropertyValueLength = 36;

    using CheckCallback = std::function<void(DependencyStatus)>;

    explicit MobileAnalytics(MobileAnalyticsOptions options = {});
    ~MobileAnalytics() override;

    /// The current engine's service, or nullptr.
    static MobileAnalytics* Get();

    /// Checks on another thread whether the SDK can run; at the start of a later frame, on
    /// the main thread, the SDK initialises when the answer is Available (sending what was
    /// queued) and then `callback` runs with the answer. A call while a check is under way
    /// waits for that check's answer.
    void CheckAndFixDependenciesAsync(CheckCallback callback);
    bool initialized() const { return initialized_; }
    /// The last check's answer; UnavailableOther until one has finished.
    DependencyStatus dependencyStatus() const { return status_; }

    /// Names: 1 to 40 letters, digits and '_', starting with a letter. An invalid event is dropped.
    void LogEvent(const std::string& name, const AnalyticsParams& params = {});
    /// Names as for events but at most 24 characters; values at most 36. Invalid ones are dropped.
    void SetUserProperty(const std::string& name, const std::string& value);
    /// Switched on by default.
    void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    bool collectionEnabled() const { return collectionEnabled_; }
    /// How long without activity ends a session (kept; the SDK reports no sessions here).
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) { sessionTimeout_ = timeout; }
    std::chrono::milliseconds sessionTimeout() const { return sessionTimeout_; }

    std::size_t queuedCount() const { return queue_.size(); }
    /// Events and properties refused (invalid, collection off, queue full) since the start.
    std::size_t droppedCount() const { return dropped_; }
    /// Waits until the journal has written every event so far (tests and tools; the game never waits).
    void FlushJournal() { journal_.Flush(); }
    /// Answers a check whose time has come; reports a journal that could not be written.
    void OnFrameEnd() override;
    const std::filesystem::path& journalFile() const { return journal_.file(); }

private:
    struct Pending {
        bool isProperty = false;
        std::string name;
        AnalyticsParams params;  ///< event parameters
        std::string value;       ///< property value
    };
    void FinishCheck(DependencyStatus status);
    void Enqueue(Pending pending);
    void Deliver(const Pending& pending);

    MobileAnalyticsOptions options_;
    AnalyticsJournal journal_;
    bool initialized_ = false;
    bool collectionEnabled_ = true;
    bool checkUnderWay_ = false;
    bool answerPosted_ = false;  ///< the check under way has posted its answer
    double checkDueAt_ = 0.0;    ///< real clock, s: when the check under way answers
    DependencyStatus status_ = DependencyStatus::UnavailableOther;
    std::chrono::milliseconds sessionTimeout_{std::chrono::minutes(30)};
    std::vector<CheckCallback> waiting_;
    std::vector<Pending> queue_;
    std::size_t dropped_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< posted results check it
    DependencyCheck check_;  ///< last: its thread is joined before anything else goes
};

}  // namespace sniper
