/*
 * Turns the bytes of an encoded picture into RGBA pixels with stb_image. The header is read first
 * so that bad or oversized pictures are refused before decoding, and each failure returns null
 * with a reason in `error`.
 */
#include "platform/ui/SpritePixels.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace sniper {

std::shared_ptr<const SpritePixels> SpritePixels::Decode(std::string_view bytes, std::string& error,
                                                         std::size_t maxPixels) {
    // stb_image takes the length as an int, so a longer buffer could not be passed on intact.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = bytes.empty() ? "Empty picture" : "Picture too large";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The header says how large the picture is before anything is allocated for it.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        error = std::string("Not a picture: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        return nullptr;
    }
    // Widening before the multiplication avoids int overflow. With the default limit, 4096x4096
    // just passes, while 5000x4000 (20,000,000 pixels) is refused.
    if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > maxPixels) {
        error = "Picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is too large";
        return nullptr;
    }
    // The final 4 forces RGBA output, whereas `channels` receives the count stored in the picture.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("Unreadable picture: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return nullptr;
    }
    auto out = std::make_shared<SpritePixels>();
    out->width = w;
    out->height = h;
    out->rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::memcpy(out->rgba.data(), pixels, out->rgba.size());
    stbi_image_free(pixels);
    return out;
}

}  // namespace sniper
