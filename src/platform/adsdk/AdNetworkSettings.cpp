/*
 * Turns "key=value,key=value" text into ad network settings, and viewer actions into words and
 * back. Parse cuts the text at commas and hands each piece to ApplyPair, which writes into one
 * object that starts from the defaults. Numeric keys go through a table of name, field and range.
 * The first bad pair ends the parse, so a partly filled object is never returned.
 */
#include "platform/adsdk/AdNetworkSettings.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sniper {

namespace {

// Ties a key to the field it sets; both ends of the range are accepted.
struct NumberKey {
    const char* name;
    double AdNetworkSettings::*field;
    double min;
    double max;
};

constexpr NumberKey kNumberKeys[] = {
    {"fill", &AdNetworkSettings::fill, 0.0, 1.0},
    {"load", &AdNetworkSettings::load, 0.0, 600.0},
    {"fail", &AdNetworkSettings::fail, 0.0, 1.0},
    {"play", &AdNetworkSettings::play, 0.0, 600.0},
};

std::optional<double> ParseNumber(const std::string& text) {
    // strtod would skip blanks before the number: "fill= 1" is a typing slip, not a setting.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    // strtod never clears errno, so an old error would make a good number look out of range.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The end check refuses trailing text such as "1.5s"; isfinite refuses "inf" and "nan", which
    // strtod reads as numbers.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

bool ApplyPair(AdNetworkSettings& s, const std::string& pair, std::string* error) {
    // The first '=' splits the pair: "fill=0.5=1" gives the value "0.5=1", which ParseNumber then
    // refuses.
    const auto eq = pair.find('=');
    if (eq == std::string::npos) return Fail(error, "ad setting '" + pair + "' is not key=value");
    const std::string key = pair.substr(0, eq);
    const std::string value = pair.substr(eq + 1);
    if (key == "viewer") {
        const auto action = ParseAdViewerAction(value);
        if (!action) return Fail(error, "ad setting viewer must be watch, close or fail, not '" + value + "'");
        s.viewer = *action;
        return true;
    }
    for (const NumberKey& k : kNumberKeys) {
        if (key != k.name) continue;
        const auto v = ParseNumber(value);
        if (!v || *v < k.min || *v > k.max) {
            std::ostringstream out;
            out << "ad setting " << key << " must be a number from " << k.min << " to " << k.max << ", not '"
                << value << "'";
            return Fail(error, out.str());
        }
        s.*k.field = *v;
        return true;
    }
    return Fail(error, "unknown ad setting '" + key + "' (fill, load, fail, play, viewer)");
}

}  // namespace

std::optional<AdNetworkSettings> AdNetworkSettings::Parse(const std::string& text, std::string* error) {
    AdNetworkSettings s;
    std::size_t start = 0;
    // For "fill=0.8,load=1.5" the pieces start at 0 and 9, and start = 18 ends the loop. One
    // trailing comma is accepted, an empty piece before a comma fails, and a repeated key keeps
    // its last value.
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (!ApplyPair(s, text.substr(start, comma - start), error)) return std::nullopt;
        start = comma + 1;
    }
    return s;
}

std::optional<AdViewerAction> ParseAdViewerAction(const std::string& text) {
    if (text == "watch") return AdViewerAction::Watch;
    if (text == "close") return AdViewerAction::Close;
    if (text == "fail") return AdViewerAction::Fail;
    return std::nullopt;
}

const char* ToString(AdViewerAction action) {
    switch (action) {
        case AdViewerAction::Watch: return "watch";
        case AdViewerAction::Close: return "close";
        case AdViewerAction::Fail: return "fail";
    }
    return "watch";
}

}  // namespace sniper
