#include "platform/analytics/AnalyticsJournal.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace sniper {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    if (const int* i = value.AsInt()) return *i;
    if (const bool* b = value.AsBool()) return *b;
    if (const std::string* s = value.AsString()) return *s;
    // A float is written in its shortest decimal form (0.3, not 0.30000001192092896);
    // JSON has no infinity or NaN, so those are written as null.
    if (!std::isfinite(*value.AsFloat())) return nullptr;
    return nlohmann::ordered_json::parse(value.ToText());
}

/// When a line was sent: taken on the main thread, written out on the journal's.
struct Stamp {
    bool known = false;
    std::int64_t frame = 0;
    double time = 0.0;
    double real = 0.0;
};

Stamp Now() {
    Stamp stamp;
    if (Engine* engine = Engine::Current())
        stamp = {true, engine->clock().frameCount, engine->clock().time, engine->clock().realTime};
    return stamp;
}

nlohmann::ordered_json Stamped(const Stamp& stamp) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    if (stamp.known) {
        line["frame"] = stamp.frame;
        line["time"] = stamp.time;
        line["real"] = stamp.real;
    }
    return line;
}

std::string Dump(const nlohmann::ordered_json& line) {
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// The writer's thread starts with the journal, while the game loads, rather than in the
// frame that sends the first event.
AnalyticsJournal::AnalyticsJournal(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) writer_ = std::make_unique<JournalWriter>(file_);
}

void AnalyticsJournal::WriteEvent(const std::string& name, const AnalyticsParams& params) {
    if (file_.empty()) return;
    WriteLine([stamp = Now(), name, params] {
        nlohmann::ordered_json line = Stamped(stamp);
        line["event"] = name;
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : params) object[key] = ToJson(value);
        line["params"] = std::move(object);
        return Dump(line);
    });
}

void AnalyticsJournal::WriteUserProperty(const std::string& name, const std::string& value) {
    if (file_.empty()) return;
    WriteLine([stamp = Now(), name, value] {
        nlohmann::ordered_json line = Stamped(stamp);
        line["user_property"] = name;
        line["value"] = value;
        return Dump(line);
    });
}

void AnalyticsJournal::WriteLine(JournalWriter::MakeLine make) {
    ReportFailure();
    writer_->Append(std::move(make));
}

void AnalyticsJournal::Flush() {
    if (writer_) writer_->Flush();
    ReportFailure();
}

void AnalyticsJournal::ReportFailure() {
    if (!writer_) return;
    if (std::optional<std::string> failure = writer_->TakeFailure(); failure && Engine::Current())
        Log("analytics: " + *failure + "; the journal keeps nothing more");
}

}  // namespace sniper
