#include "platform/analytics/AnalyticsJournal.h"

#include <cmath>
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

nlohmann::ordered_json Stamped() {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    if (Engine* engine = Engine::Current()) {
        line["frame"] = engine->clock().frameCount;
        line["time"] = engine->clock().time;
        line["real"] = engine->clock().realTime;
    }
    return line;
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsJournal::WriteEvent(const std::string& name, const AnalyticsParams& params) {
    if (file_.empty()) return;
    nlohmann::ordered_json line = Stamped();
    line["event"] = name;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) object[key] = ToJson(value);
    line["params"] = std::move(object);
    WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsJournal::WriteUserProperty(const std::string& name, const std::string& value) {
    if (file_.empty()) return;
    nlohmann::ordered_json line = Stamped();
    line["user_property"] = name;
    line["value"] = value;
    WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsJournal::WriteLine(std::string line) {
    ReportFailure();
    if (!writer_) writer_ = std::make_unique<JournalWriter>(file_);
    writer_->Append(std::move(line));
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
