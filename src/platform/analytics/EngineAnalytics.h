#pragma once
// The engine vendor's analytics service: named custom events with up to ten parameters.
// Each event sent is reported to the trace ("analytics", service "engine", name, params)
// and appended to <dataDir>/analytics/engine.jsonl by the journal's own writer thread.
// Rejected events go nowhere; the result says why. Main thread only.
//
// Game code reaches it through `EngineAnalytics::Send`, which answers NotInitialized
// (and does nothing else) when the service is not installed.

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsParams.h"
#include "platform/analytics/AnalyticsResult.h"
#include "platform/engine/Engine.h"

namespace sniper {

class EngineAnalytics : public Subsystem {
public:
    static constexpr std::size_t kMaxParams = 10;        ///< parameters per event
    static constexpr std::size_t kMaxNameLength = 100;   ///< characters of an event or parameter name
    static constexpr std::size_t kMaxParamsBytes = 500;  ///< names and values as text, per event

    /// `dataDir` empty: no journal file.
    explicit EngineAnalytics(const std::filesystem::path& dataDir = {});

    /// The current engine's service, or nullptr.
    static EngineAnalytics* Get();
    /// Sends through the current engine's service; NotInitialized when there is none.
    static AnalyticsResult Send(const std::string& name, const AnalyticsParams& params = {});

    AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParams& params = {});

    /// Switched on by default; while off every event answers AnalyticsDisabled.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    /// Events sent (answered Ok) since the service was made.
    std::size_t sentCount() const { return sent_; }
    /// Waits until the journal has written every event so far (tests and tools; the game never waits).
    void FlushJournal() { journal_.Flush(); }
    /// Journal lines that never reached the file (it failed, or too many waited for the disk).
    std::size_t journalDroppedCount() const { return journal_.droppedCount(); }
    /// Reports a journal that could not be written.
    void OnFrameEnd() override { journal_.ReportFailure(); }
    /// The journal file; empty when none is kept.
    const std::filesystem::path& journalFile() const { return journal_.file(); }

private:
    AnalyticsResult Validate(const std::string& name, const AnalyticsParams& params) const;

    AnalyticsJournal journal_;
    bool enabled_ = true;
    std::size_t sent_ = 0;
};

}  // namespace sniper
