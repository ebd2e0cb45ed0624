/*
 * Moves pictures between the GL, memory and PNG files, always as four bytes per pixel with the top
 * row first, and compares two of them. The image library's code is compiled into this file with
 * static linkage, so it cannot clash with another copy in the program.
 */
#include "desktop/PngPicture.h"

#include <cstdlib>
#include <cstring>

#include <GL/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace sniper::desktop {

Picture Picture::ReadBack(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = p.rgba.data() + row * y;
        std::uint8_t* b = p.rgba.data() + row * (height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;  // the screen is opaque
    return p;
}

Picture Picture::Load(const std::string& file) {
    Picture p;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds; the file's own count is
    // not used.
    stbi_uc* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return {};
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

bool Picture::Save(const std::string& file) const {
    return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

double DifferingShare(const Picture& a, const Picture& b, int tolerance) {
    // An empty picture also counts as wholly different, which keeps the division below from being
    // by zero.
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1.0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
                ++differing;
                // A pixel counts once however many channels differ: one such pixel in four gives
                // 0.25. Alpha is not compared.
                break;
            }
    return static_cast<double>(differing) / (static_cast<double>(a.rgba.size()) / 4);
}

}  // namespace sniper::desktop
