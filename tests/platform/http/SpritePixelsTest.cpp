/*
 * Checks that a sample picture decodes to packed RGBA, four bytes a pixel, and that unusable
 * bodies yield no picture but do yield an error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/ui/SpritePixels.h"
#include "support/DevPromoServer.h"

namespace sniper {
namespace {

// Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty string.
std::string Sample(const std::string& name) {
    std::ifstream in(test::DevPromoServer::SampleDir() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SpritePixelsTest, APictureDecodesToRgbaRows) {
    std::string error;
    auto pixels = SpritePixels::Decode(Sample("banner.png"), error);
    ASSERT_TRUE(pixels) << error;
    EXPECT_EQ(pixels->width, 160);
    EXPECT_EQ(pixels->height, 40);
    EXPECT_EQ(pixels->rgba.size(), 160u * 40u * 4u);
    EXPECT_EQ(pixels->rgba[3], 255);  // opaque
}

TEST(SpritePixelsTest, BodiesThatAreNoUsablePictureAreRefused) {
    const std::string png = Sample("icon_red.png");
    std::string huge = png;  // the header claims 60000 x 60000 pixels
    // Big-endian 0x0000EA60 is 60000. In a PNG, width sits at byte 16 and height at byte 20, after
    // the 8-byte signature and the header chunk's length and type.
    const unsigned char side[4] = {0, 0, 0xEA, 0x60};
    huge.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    huge.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t cap;
    } cases[] = {
        {"empty", "", SpritePixels::kMaxPixels},
        {"text", "<html>no picture</html>", SpritePixels::kMaxPixels},
        {"cut short", png.substr(0, png.size() / 2), SpritePixels::kMaxPixels},
        {"header only", png.substr(0, 33), SpritePixels::kMaxPixels},
        {"over the pixel cap", png, 100},
        {"claims to be enormous", huge, SpritePixels::kMaxPixels},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SpritePixels::Decode(c.bytes, error, c.cap)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace sniper
