/*
 * Produces random numbers from a four-word state that Seed fills and NextU64 advances. Value and
 * both Range methods map one draw to their interval, and Random passes its calls to the current
 * engine's generator.
 */
#include "platform/random/Random.h"

#include "platform/engine/Engine.h"

namespace sniper {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances `seed` itself, so the words differ and cannot all be zero, a state xoshiro
    // would never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**: small, fast and the same on every platform.
std::uint64_t RandomGenerator::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

float RandomGenerator::Value() { return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f); }

int RandomGenerator::Range(int first, int second) {
    // Takes no draw, and keeps the modulo below from dividing by zero.
    if (first == second) return first;
    const std::int64_t from = first;
    // 64 bits hold even the span from INT_MIN to INT_MAX. Range(5, 2) has span 3 and gives 5, 4 or
    // 3.
    const std::int64_t span = second > first ? std::int64_t{second} - from : from - second;
    const auto step = static_cast<std::int64_t>(NextU64() % static_cast<std::uint64_t>(span));
    return static_cast<int>(second > first ? from + step : from - step);
}

float RandomGenerator::Range(float min, float max) {
    float t = static_cast<float>(NextU64() >> 40) * (1.0f / 16777215.0f);  // [0, 1]
    return min + (max - min) * t;
}

float Random::value() { return Engine::Get().random().Value(); }
int Random::Range(int first, int second) { return Engine::Get().random().Range(first, second); }
float Random::Range(float min, float max) { return Engine::Get().random().Range(min, max); }

}  // namespace sniper
