#pragma once
// Reading the drawn frame back and saving it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace sniper::desktop {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  ///< rows from the top

    /// Reads the bound frame buffer (its rows come bottom first, so they are flipped).
    static Picture ReadBack(int width, int height);
    /// Loads a PNG (tests compare with stored pictures); empty on failure.
    static Picture Load(const std::string& file);
    bool Save(const std::string& file) const;
};

/// The share of pixels (0 to 1) whose colour differs from the other picture's by more
/// than `tolerance` (0 to 255) in any channel; 1 when the sizes differ.
double DifferingShare(const Picture& a, const Picture& b, int tolerance);

}  // namespace sniper::desktop
