/*
 * Pairs two tests on a flag's text with the CLI11 validators built on them. A validator accepts by
 * returning an empty string and refuses by returning the message, and it leaves the text
 * unchanged.
 */
#include "app/FlagNumbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sniper::app {

bool IsWholeNumber(const std::string& text, std::uint64_t max) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    std::uint64_t value = 0;
    // A number past 64 bits gives an error here instead of wrapping, so the comparison with max
    // sees the true value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value <= max;
}

bool IsPlainNumber(const std::string& text) {
    // strtod skips leading blanks by itself, so " 5" would pass the end check below without this
    // test.
    if (text.empty() || std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

CLI::Validator WholeNumber(std::uint64_t max, std::uint64_t min) {
    return CLI::Validator(
        [max, min](std::string& text) {
            // Below `min` is the same number read as at most min - 1.
            const bool inRange = IsWholeNumber(text, max) && (min == 0 || !IsWholeNumber(text, min - 1));
            if (inRange) return std::string();
            return "'" + text + "' is not a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        },
        "WHOLE NUMBER");
}

CLI::Validator PlainNumber() {
    return CLI::Validator(
        [](std::string& text) { return IsPlainNumber(text) ? std::string() : "'" + text + "' is not a number"; },
        "NUMBER");
}

}  // namespace sniper::app
