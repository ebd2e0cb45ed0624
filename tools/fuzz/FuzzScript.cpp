// Fuzz target: the runner's script parser. Beyond not crashing, every command it accepts
// must carry numbers the run can use: finite, within the documented bounds.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Script.h"

namespace {

// Aborting is what makes a broken rule count as a crash, so the driver saves the input; `line` is
// a line of the script, not of this source.
void Require(bool ok, const char* what, int line) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_script: line %d: %s\n", line, what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sniper::app;
    // Built by size, since the input may hold zero bytes and has no terminator.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptError> errors;
    const auto commands = ParseScript(text, errors);
    // One more than the newlines: empty text has 1 line, "a\nb\n" has 3.
    int lines = 1;
    for (char c : text) lines += c == '\n';
    // A refused script is a normal result, and commands returned beside errors are still checked
    // below.
    for (const auto& e : errors) Require(e.line >= 1 && e.line <= lines && !e.message.empty(), "an error without its line", e.line);
    for (const auto& c : commands) {
        Require(c.line >= 1 && c.line <= lines, "a command without its line", c.line);
        Require(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= kMaxScriptSeconds, "seconds out of range", c.line);
        Require(std::isfinite(c.value) && std::fabs(c.value) <= kMaxSliderValue, "slider value out of range", c.line);
        // Each axis is bounded on its own, in either direction, so a diagonal may be longer than
        // the limit.
        Require(std::isfinite(c.dx) && std::isfinite(c.dy) && std::fabs(c.dx) <= kMaxSwipePixels &&
                    std::fabs(c.dy) <= kMaxSwipePixels,
                "swipe out of range", c.line);
        Require(std::isfinite(c.floatValue), "a pref float that is not finite", c.line);
    }
    return 0;
}
