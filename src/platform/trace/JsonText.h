#pragma once
// JSON text of a string, for the trace's JSON lines and `sniper prefs list --json`.

#include <string>
#include <string_view>

namespace sniper {

/// A JSON string literal of `text`: quotes, backslashes and control characters escaped,
/// and every byte that is not part of valid UTF-8 replaced by U+FFFD, so that the line is
/// valid JSON whatever a key, a name or a text holds.
std::string JsonString(std::string_view text);

}  // namespace sniper
