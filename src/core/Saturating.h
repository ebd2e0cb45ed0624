#pragma once
// Arithmetic on stored balances and counters (coins, shot bonuses, progress, "GameStates"):
// stored ints are 32-bit, and a sum past the largest value stays at it instead of wrapping
// to a negative balance. A player at the top keeps the top; nothing is taken away.

#include <climits>

namespace sniper {

/// a + b, held at INT_MAX (or INT_MIN) when the true sum is beyond it.
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

/// a * b, held at the int range's ends likewise (doubled rewards).
constexpr int SaturatingMul(int a, int b) {
    const long long product = static_cast<long long>(a) * b;
    return product > INT_MAX ? INT_MAX : product < INT_MIN ? INT_MIN : static_cast<int>(product);
}

}  // namespace sniper
