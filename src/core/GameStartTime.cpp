/*
 * Converts between calendar moments and the stored launch text, and counts days from it.
 * RecordFirstLaunch fills the key through Now and Format; DaysSinceFirstLaunch reads it back
 * through Parse and WholeDays. Text that Parse rejects gives 0 days instead of an error.
 */
#include "core/GameStartTime.h"

#include <cctype>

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
    // Exactly "YYYY-MM-DD HH:MM:SS", as Format writes it: two digits a field (four for the
    // year), no blanks or signs, and a day the calendar has.
    static constexpr char kShape[] = "0000-00-00 00:00:00";
    // sizeof counts the terminating zero, so the required length is 19.
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters because isdigit is undefined for negative char values.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    // The shape check has already proved these positions to be digits, so stoi cannot throw here.
    const auto field = [&](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
    std::tm local{};
    local.tm_year = field(0, 4) - 1900;
    local.tm_mon = field(5, 2) - 1;
    local.tm_mday = field(8, 2);
    local.tm_hour = field(11, 2);
    local.tm_min = field(14, 2);
    local.tm_sec = field(17, 2);
    if (local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday < 1 || local.tm_hour > 23 || local.tm_min > 59 ||
        local.tm_sec > 59)
        return std::nullopt;
    // A negative value lets mktime work out whether daylight saving applied at that local time.
    local.tm_isdst = -1;
    // Copied first because mktime rewrites the fields in place, and the check below needs the day
    // as written.
    const int month = local.tm_mon, day = local.tm_mday;
    const std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime carries a day past the month's end into the next month: 2026-02-31 is no date.
    if (local.tm_mon != month || local.tm_mday != day) return std::nullopt;
    return when;
}

// Partial days are dropped: 86399 seconds give 0 and 172800 give 2.
int WholeDays(std::time_t start, std::time_t now) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const std::int64_t seconds = static_cast<std::int64_t>(now) - static_cast<std::int64_t>(start);
    return seconds > 0 ? static_cast<int>(seconds / kDay) : 0;
}

int DaysSinceFirstLaunch() {
    const std::optional<std::time_t> start = Parse(Prefs().GetString(keys::GameStartTime));
    return start ? WholeDays(*start, Time::Now()) : 0;
}

void RecordFirstLaunch() {
    StoredSettings& store = Prefs();
    // Presence is tested, not content, so even an empty stored text is kept and ends up in the
    // log.
    if (!store.HasKey(keys::GameStartTime)) {
        store.SetString(keys::GameStartTime, Now());
        return;
    }
    const std::string stored = store.GetString(keys::GameStartTime);
    if (!Parse(stored))
        Log("GameStartTime \"" + stored + "\" is no date and time: days are counted as the first day");
}

}  // namespace sniper::starttime
