#pragma once
// The file an analytics service keeps of what it sent: one JSON object per line, appended
// and flushed as each event goes out, so a crash loses nothing already sent. Opened at the
// first write; a journal without a file writes nothing. Main thread only.

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/analytics/AnalyticsParams.h"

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

private:
    void WriteLine(const std::string& line);
    bool Open();

    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;  ///< reported once; later writes are skipped
};

}  // namespace sniper
