// `sniper shot` end to end: the program draws a frame of a run to a PNG of the asked size,
// and refuses bad numbers with exit 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "desktop/PngPicture.h"
#include "desktop/XvfbDisplay.h"
#include "support/ScratchDir.h"

namespace sniper::desktop {
namespace {

int Sniper(const std::string& args) {
    const std::string command = std::string(SNIPER_BINARY_DIR) + "/sniper " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShotCommandTest, DrawsAFrameOfAMissionToAPictureOfTheAskedSize) {
    SNIPER_REQUIRE_DISPLAY();
    test::ScratchDir dir;
    const std::string out = (dir / "briefing.png").string();
    ASSERT_EQ(Sniper("shot --data-dir " + dir.Path().string() + " --mission campaign:1 --at 1 --size 320x180 --out " + out), 0);
    const Picture p = Picture::Load(out);
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 180);
    // The briefing panel darkens the left of the picture; the scene shows on the right.
    auto brightness = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
        return p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
    };
    EXPECT_LT(brightness(20, 90), brightness(300, 170));
}

TEST(ShotCommandTest, BadNumbersAreRefused) {
    test::ScratchDir dir;
    const std::string base = "shot --data-dir " + dir.Path().string() + " --mission campaign:1 --out " + (dir / "x.png").string();
    for (const char* bad : {" --at -1", " --at nan", " --at 1 --size 10x10", " --at 1 --size 1280x", " --at 1 --size wide"})
        EXPECT_EQ(Sniper(base + bad), 2) << bad;
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

}  // namespace
}  // namespace sniper::desktop
