#pragma once
// The pixels of a sprite made at run time from a downloaded picture (PNG, JPEG, ...): 8-bit
// RGBA rows, top row first. Content sprites have none: they are names the desktop client
// draws as labelled plates.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sniper {

struct SpritePixels {
    /// Largest picture decoded, in pixels (width × height): 4096 × 4096.
    static constexpr std::size_t kMaxPixels = 4096u * 4096u;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes

    /// Decodes a picture. Nothing (and `error` says why) when the bytes are no picture,
    /// are cut short, or are larger than `maxPixels`.
    static std::shared_ptr<const SpritePixels> Decode(std::string_view bytes, std::string& error,
                                                      std::size_t maxPixels = kMaxPixels);
};

}  // namespace sniper
