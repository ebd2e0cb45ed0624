#pragma once
// The text of "GameStartTime": the local date and time of the first launch. The splash
// writes it; the main menu's day counter and the daily reward parse it back.
// Format: "YYYY-MM-DD HH:MM:SS" in local time.

#include <ctime>
#include <optional>
#include <string>

namespace sniper::starttime {

/// `when` as local date and time text.
std::string Format(std::time_t when);
/// The current local date and time as text, from the engine's calendar (`Time::Now`).
std::string Now();
/// The moment a text written by `Format` stands for; nullopt when it cannot be read.
std::optional<std::time_t> Parse(const std::string& text);
/// Whole days (spans of 24 hours) from `start` to `now`; 0 while `now` is not later,
/// so a clock set back before the first launch counts as its first day.
int WholeDays(std::time_t start, std::time_t now);
/// Whole days from the stored "GameStartTime" to the calendar's now (`Time::Now`); 0 when
/// the key is absent or unreadable.
int DaysSinceFirstLaunch();
/// At launch: writes the calendar's now into "GameStartTime" when the key is absent (it is
/// never overwritten). A stored text that reads as no date is kept as it is, the days then
/// count as the first day, and the log says so in one line.
void RecordFirstLaunch();

}  // namespace sniper::starttime
