#pragma once
// How the arsenal screens write their figures: the plain form ("4", "2.5"), whole numbers
// of at least two digits ("80", "05") and one decimal ("1.5").

#include <string>

namespace sniper::numberformat {

/// Up to seven significant digits, no trailing zeros: 4 → "4", 2.5 → "2.5".
std::string Plain(float v);
/// Rounded to a whole number (halves away from zero), at least two digits: 80 → "80", 5 → "05", -3 → "-03".
std::string TwoDigits(float v);
/// One decimal: 1.25 → "1.3", 2 → "2.0".
std::string OneDecimal(float v);

}  // namespace sniper::numberformat
