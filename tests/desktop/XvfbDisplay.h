#pragma once
// A virtual X display for the desktop client's tests: the first call starts Xvfb on a
// free display number and names it in DISPLAY for the rest of the process (an existing
// display is used as it is). Tests skip, saying why, where no display can be had.
#include <string>

namespace sniper::test {

/// True when a display is ready; otherwise false with the reason in `why`.
bool EnsureDisplay(std::string& why);

}  // namespace sniper::test

/// Skips the current test when there is no display to draw on.
#define SNIPER_REQUIRE_DISPLAY()                                   \
    do {                                                           \
        std::string why_;                                          \
        if (!::sniper::test::EnsureDisplay(why_)) GTEST_SKIP() << why_; \
    } while (0)
