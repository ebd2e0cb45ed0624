/*
 * Turns a full text into the successive strings a typewriter shows, one per character, with colour
 * tags never visible half typed. Plain characters are appended as they are, while a coloured run
 * is split so that each letter carries its own pair of tags.
 */
#include "mission/TypewriterText.h"

#include <algorithm>

namespace sniper {

namespace {
constexpr std::size_t kColourLength = 7;        // "#rrggbb"
constexpr std::size_t kOpeningTagLength = 15;   // "<color=#rrggbb>"
constexpr std::size_t kClosingTagLength = 8;    // "</color>"
constexpr std::size_t kColourStart = 7;         // after "<color="
}  // namespace

std::size_t Utf8CharLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length, so 0xC3 means 2 bytes. The clamp below covers a character
    // cut off at the end; `at` must be inside the text.
    const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(n, text.size() - at);
}

std::vector<std::string> TypewriterSteps(const std::string& full) {
    std::vector<std::string> steps;
    std::string shown;
    std::size_t i = 0;
    while (i < full.size()) {
        const char c = full[i];
        if (c != '<') {
            const std::size_t n = Utf8CharLength(full, i);
            shown += full.substr(i, n);
            steps.push_back(shown);
            i += n;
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
        for (std::size_t k = runStart; k < runEnd;) {
            const std::size_t n = Utf8CharLength(full, k);
            // Closing the tag after each letter keeps every intermediate string well formed.
            shown += "<color=" + colour + ">" + full.substr(k, n) + "</color>";
            steps.push_back(shown);
            k += n;
        }
        // For "<color=#ff0000>Go</color>!" the run spans 15 to 17 and typing resumes at 25, the
        // "!". An unclosed run lands past the end, which ends the loop.
        i = runEnd + kClosingTagLength;
    }
    return steps;
}

}  // namespace sniper
