/*
 * Turns floats into text through snprintf with a fixed local buffer.
 */
#include "arsenal/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sniper::numberformat {

std::string Plain(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

std::string TwoDigits(float v) {
    const long whole = std::lround(v);
    char buf[32];
    // The sign is written apart because %02ld counts a minus in its width: -3 would give "-3", not
    // "-03".
    std::snprintf(buf, sizeof buf, "%s%02ld", whole < 0 ? "-" : "", std::labs(whole));
    return buf;
}

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

}  // namespace sniper::numberformat
