#pragma once
// The file an analytics service keeps of what it sent: one JSON object per line. The event
// is stamped on the main thread (the frame and the clocks); a thread of the journal's own,
// started with the journal (it opens the file at the first line), makes the line, appends it and flushes as lines arrive: a
// slow or broken disk never holds up a frame. A file that cannot be written is reported
// once as a log line and the journal writes nothing more. A journal without a file writes
// nothing. Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/AnalyticsParams.h"
#include "platform/analytics/JournalWriter.h"

namespace sniper {

class AnalyticsJournal {
public:
    /// `file` empty: no journal is kept.
    explicit AnalyticsJournal(std::filesystem::path file);

    /// {"frame":..,"time":..,"real":..,"event":name,"params":{...}}
    void WriteEvent(const std::string& name, const AnalyticsParams& params);
    /// {"frame":..,"time":..,"real":..,"user_property":name,"value":value}
    void WriteUserProperty(const std::string& name, const std::string& value);

    const std::filesystem::path& file() const { return file_; }
    /// Waits until every line so far is on disk (or dropped). For tests and tools.
    void Flush();
    /// Lines that never reached the file.
    std::size_t droppedCount() const { return writer_ ? writer_->droppedCount() : 0; }
    /// Logs, once, that the file could not be written (called at each frame's end).
    void ReportFailure();

private:
    void WriteLine(JournalWriter::MakeLine make);

    std::filesystem::path file_;
    std::unique_ptr<JournalWriter> writer_;  ///< made with the journal when it has a file
};

}  // namespace sniper
