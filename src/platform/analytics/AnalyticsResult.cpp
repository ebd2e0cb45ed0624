/*
 * Gives each send result its name as a string literal, which the caller must not free.
 */
#include "platform/analytics/AnalyticsResult.h"

namespace sniper {

const char* ToString(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok: return "Ok";
        case AnalyticsResult::NotInitialized: return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled: return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems: return "TooManyItems";
        case AnalyticsResult::SizeLimitReached: return "SizeLimitReached";
        case AnalyticsResult::InvalidData: return "InvalidData";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace sniper
