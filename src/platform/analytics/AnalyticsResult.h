#pragma once
// What the engine analytics service answers to a send.

namespace sniper {

enum class AnalyticsResult {
    Ok,                ///< sent
    NotInitialized,    ///< no analytics service is installed
    AnalyticsDisabled, ///< sending is switched off
    TooManyItems,      ///< more parameters than an event may carry
    SizeLimitReached,  ///< the parameters' text is larger than an event may carry
    InvalidData,       ///< empty or over-long name or parameter name
};

/// "Ok", "NotInitialized", ...
const char* ToString(AnalyticsResult result);

}  // namespace sniper
