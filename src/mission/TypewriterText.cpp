#include "mission/TypewriterText.h"

#include <algorithm>

namespace sniper {

namespace {
constexpr std::size_t kColourLength = 7;        // "#rrggbb"
constexpr std::size_t kOpeningTagLength = 15;   // "<color=#rrggbb>"
constexpr std::size_t kClosingTagLength = 8;    // "</color>"
constexpr std::size_t kColourStart = 7;         // after "<color="
}  // namespace

std::vector<std::string> TypewriterSteps(const std::string& full) {
    std::vector<std::string> steps;
    std::string shown;
    std::size_t i = 0;
    while (i < full.size()) {
        const char c = full[i];
        if (c != '<') {
            shown += c;
            steps.push_back(shown);
            ++i;
            continue;
        }
        const bool opensColour = i + 1 < full.size() && full[i + 1] == 'c';
        if (!opensColour) {
            // A stray "<" never shows; the typing still spends a step on it.
            steps.push_back(shown);
            ++i;
            continue;
        }
        // A coloured run: the colour, then the letters up to the closing tag.
        const std::string colour = full.substr(std::min(i + kColourStart, full.size()), kColourLength);
        std::size_t runStart = std::min(i + kOpeningTagLength, full.size());
        std::size_t runEnd = full.find('<', runStart);
        if (runEnd == std::string::npos) runEnd = full.size();
        for (std::size_t k = runStart; k < runEnd; ++k) {
            shown += "<color=" + colour + ">" + full[k] + "</color>";
            steps.push_back(shown);
        }
        i = runEnd + kClosingTagLength;
    }
    return steps;
}

}  // namespace sniper
