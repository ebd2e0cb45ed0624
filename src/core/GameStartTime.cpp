#include "core/GameStartTime.h"

#include <cstdio>

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"

namespace sniper::starttime {

std::string Format(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string Now() { return Format(Time::Now()); }

std::optional<std::time_t> Parse(const std::string& text) {
    std::tm local{};
    char rest = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon,
                                 &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec, &rest);
    if (read != 6) return std::nullopt;
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1)) return std::nullopt;
    return when;
}

int WholeDays(std::time_t start, std::time_t now) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const std::int64_t seconds = static_cast<std::int64_t>(now) - static_cast<std::int64_t>(start);
    return seconds > 0 ? static_cast<int>(seconds / kDay) : 0;
}

int DaysSinceFirstLaunch() {
    const std::optional<std::time_t> start = Parse(Prefs().GetString(keys::GameStartTime));
    return start ? WholeDays(*start, Time::Now()) : 0;
}

}  // namespace sniper::starttime
