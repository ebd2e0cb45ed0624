/*
 * Checks a custom event and, when it passes, counts it, traces it and hands it to the journal.
 * Send forwards to the current engine's service. The checks come before any side effect, so a
 * refused event changes nothing.
 */
#include "platform/analytics/EngineAnalytics.h"

namespace sniper {
namespace {

std::filesystem::path JournalFile(const std::filesystem::path& dataDir) {
    return dataDir.empty() ? std::filesystem::path() : dataDir / "analytics" / "engine.jsonl";
}

// The length is counted in bytes, so a UTF-8 letter outside ASCII uses up more than one.
bool ValidName(const std::string& name) {
    return !name.empty() && name.size() <= EngineAnalytics::kMaxNameLength;
}

}  // namespace

EngineAnalytics::EngineAnalytics(const std::filesystem::path& dataDir) : journal_(JournalFile(dataDir)) {}

EngineAnalytics* EngineAnalytics::Get() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<EngineAnalytics>() : nullptr;
}

AnalyticsResult EngineAnalytics::Send(const std::string& name, const AnalyticsParams& params) {
    EngineAnalytics* service = Get();
    return service ? service->CustomEvent(name, params) : AnalyticsResult::NotInitialized;
}

AnalyticsResult EngineAnalytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
    if (!enabled_) return AnalyticsResult::AnalyticsDisabled;
    AnalyticsResult verdict = Validate(name, params);
    if (verdict != AnalyticsResult::Ok) return verdict;
    ++sent_;
    // Without a current engine only the trace is skipped; the event is still counted and
    // journaled.
    if (Engine* engine = Engine::Current())
        engine->trace().Emit("analytics", {{"service", "engine"}, {"name", name}, {"params", params.ToTrace()}});
    journal_.WriteEvent(name, params);
    return AnalyticsResult::Ok;
}

AnalyticsResult EngineAnalytics::Validate(const std::string& name, const AnalyticsParams& params) const {
    if (!ValidName(name)) return AnalyticsResult::InvalidData;
    if (params.size() > kMaxParams) return AnalyticsResult::TooManyItems;
    std::size_t bytes = 0;
    for (const auto& [key, value] : params) {
        if (!ValidName(key)) return AnalyticsResult::InvalidData;
        // Separators are not counted: {"level_index", 4} adds 11 + 1 = 12 bytes. A total of
        // exactly 500 still passes.
        bytes += key.size() + value.ToText().size();
    }
    return bytes > kMaxParamsBytes ? AnalyticsResult::SizeLimitReached : AnalyticsResult::Ok;
}

}  // namespace sniper
