#pragma once
// The one seeded random generator of the game. Every draw goes through it, so a run with
// the same seed and script repeats exactly. The algorithms are fixed here (not the
// standard library's distributions) so results do not change between toolchains.

#include <cstdint>

namespace sniper {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    /// Uniform in [0, 1).
    float Value();
    /// A whole number between two bounds, the first included and the second excluded,
    /// whichever is larger: [first, second) or (second, first]; `first` when they are equal.
    int Range(int first, int second);
    /// Float in [min, max].
    float Range(float min, float max);

private:
    std::uint64_t s_[4];
};

/// The current engine's generator, for game code: `Random::Range(0, 4)`.
class Random {
public:
    static float value();
    static int Range(int first, int second);
    static float Range(float min, float max);
};

}  // namespace sniper
