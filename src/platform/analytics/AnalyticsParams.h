#pragma once
// The parameters of an analytics event: names to values, kept in the order they were first
// set (the order the event reports them in). Setting a name again replaces its value in place.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsValue.h"
#include "platform/trace/Trace.h"

namespace sniper {

class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    /// `{{"level_index", 4}, {"total_bullets_fired", 12}}`; a repeated name keeps its last value.
    AnalyticsParams(std::initializer_list<Entry> entries);

    void Set(const std::string& name, AnalyticsValue value);
    /// The value under `name`, or nullptr.
    const AnalyticsValue* Get(const std::string& name) const;
    bool Contains(const std::string& name) const { return Get(name) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    /// The parameters as a trace object, in order.
    TraceValue ToTrace() const;

    bool operator==(const AnalyticsParams&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace sniper
