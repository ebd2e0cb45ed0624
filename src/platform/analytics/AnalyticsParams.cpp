/*
 * Keeps an event's parameters in a list searched by name from the front. The constructor adds
 * through Set too, so a name occurs at most once.
 */
#include "platform/analytics/AnalyticsParams.h"

namespace sniper {

AnalyticsParams::AnalyticsParams(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
}

void AnalyticsParams::Set(const std::string& name, AnalyticsValue value) {
    for (Entry& e : entries_) {
        if (e.first == name) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(name, std::move(value));
}

// The pointer leads into the list: a later Set that adds a name can leave it dangling.
const AnalyticsValue* AnalyticsParams::Get(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.first == name) return &e.second;
    return nullptr;
}

TraceValue AnalyticsParams::ToTrace() const {
    TraceValue::Object object;
    object.reserve(entries_.size());
    for (const Entry& e : entries_) object.emplace_back(e.first, e.second.ToTrace());
    return TraceValue(std::move(object));
}

}  // namespace sniper
