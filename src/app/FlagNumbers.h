#pragma once
// The numbers of the command line, read as strictly as a script's: a flag's value is the
// number as typed, with nothing around it. "--seed ' 5'", "--seed -1" (which would wrap
// round to the largest seed) or "--memory-mb +512" are refused with exit 2 like any other
// bad flag, instead of being read as something close to what was meant.
#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

namespace sniper::app {

/// Digits only (no sign, blank or base prefix), at most `max`.
bool IsWholeNumber(const std::string& text, std::uint64_t max);
/// A decimal number with no blank before, inside or after it.
bool IsPlainNumber(const std::string& text);

/// The flag check for a whole number from `min` to `max`; its message names that range.
CLI::Validator WholeNumber(std::uint64_t max, std::uint64_t min = 0);
/// The flag check for a plain number (its range is checked where it is used).
CLI::Validator PlainNumber();

}  // namespace sniper::app
