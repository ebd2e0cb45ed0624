// A known frame drawn offscreen matches its stored picture, within a tolerance for the
// rounding of different software renderers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "desktop/FrameDrawer.h"
#include "desktop/GlWindow.h"
#include "desktop/OffscreenTarget.h"
#include "desktop/PngPicture.h"
#include "desktop/XvfbDisplay.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "support/GameFixture.h"

namespace sniper::desktop {
namespace {

// The window, the target and the stored picture share this size, so changing it calls for a new
// stored picture.
constexpr int kWidth = 320, kHeight = 180;
constexpr int kTolerance = 40;            // per channel, of 255
// Of 320 × 180 = 57600 pixels, 1152 may differ.
constexpr double kMostDiffering = 0.02;   // share of pixels allowed past the tolerance

// Has a plane, a box, a sphere and two capsules with the same animator controller. The tests reach
// the objects by path, such as "Street/Guard", so the names matter here.
const char* kStreet = R"Y(
name: Street
children:
  - name: Eye
    tag: MainCamera
    position: [0, 1.6, -6]
    rotation: [8, 0, 0]
    components:
      - Camera: { fieldOfView: 50 }
  - name: Road
    components:
      - Shape: { type: plane, size: [30, 0, 60], color: [0.25, 0.25, 0.28, 1] }
  - name: Crate
    position: [-2.5, 0.5, 4]
    rotation: [0, 30, 0]
    components:
      - Shape: { type: box, size: [1, 1, 1], color: [0.8, 0.2, 0.1, 1] }
  - name: Ball
    position: [2.8, 0.6, 6]
    components:
      - Shape: { type: sphere, size: [1.2, 1.2, 1.2], color: [0.2, 0.4, 0.9, 1] }
  - name: Guard
    position: [0, 0.9, 5]
    components:
      - Shape: { type: capsule, size: [0.6, 1.8, 0.6], color: [0.15, 0.3, 0.15, 1] }
      - Animator: { controller: Human }
  - name: Fallen
    position: [1.2, 0.9, 9]
    components:
      - Shape: { type: capsule, size: [0.6, 1.8, 0.6], color: [0.5, 0.2, 0.2, 1] }
      - Animator: { controller: Human }
)Y";

// Puts a translucent bar, a text and a button over the scene, so the picture covers the UI as well
// as the street.
const char* kHud = R"Y(
name: HUD
components:
  - Canvas: { referenceResolution: [640, 360] }
children:
  - name: TopBar
    components:
      - RectLayout: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 40] }
      - Image: { color: [0, 0, 0, 0.6] }
  - name: Title
    components:
      - RectLayout: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 40] }
      - Text: { text: "MISSION 1", fontSize: 28, alignment: middleCenter }
  - name: Start
    components:
      - RectLayout: { anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], anchoredPosition: [-20, 20], sizeDelta: [160, 60] }
      - Image: { sprite: start_button }
      - Button: {}
)Y";

// Draws the engine's current world into an offscreen target. A test checks for a display, calls
// BuildKnownFrame once, and may then change the scene and call Draw again, since each Draw opens
// its own window and keeps no picture from the last.
class PictureTest : public test::GameFixture {
protected:
    Picture Draw() {
        std::string error;
        GlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        auto window = GlWindow::Open(options, error);
        if (!window) {
            // The ASSERT macros return without a value and so cannot be used in a function that
            // returns a Picture; the failure is recorded by hand.
            ADD_FAILURE() << error;
            return {};
        }
        // Declared after the window and before the drawer, so both are destroyed while the window
        // and its context still exist.
        OffscreenTarget target(kWidth, kHeight);
        EXPECT_TRUE(target.complete());
        FrameDrawer drawer(window->sdl(), window->context());
        drawer.Draw(engine, kWidth, kHeight);
        // ReadBack is given only a size, not the target, so it has to run here while the target is
        // still alive.
        return Picture::ReadBack(kWidth, kHeight);
    }

    void BuildKnownFrame() {
        // Set before the frame runs, so that the UI is laid out for the picture's size.
        engine.input().screenSize = {kWidth, kHeight};
        ASSERT_NE(Load(kStreet), nullptr);
        ASSERT_NE(Load(kHud), nullptr);
        Frames(1);
        // Time 1 is the end of the fall, with the body on the ground. No frame runs between this
        // and the drawing, so the pose stays where it is put.
        Find("Street/Fallen")->GetComponent<Animator>()->Play("DeathAnim1", 1.0f);
    }
};

TEST_F(PictureTest, AKnownFrameMatchesItsStoredPicture) {
    SNIPER_REQUIRE_DISPLAY();
    BuildKnownFrame();
    const Picture drawn = Draw();
    const std::string reference = std::string(SNIPER_DESKTOP_DATA_DIR) + "/known_frame.png";
    // With this variable set, the new picture replaces the stored one before the comparison, so
    // the run compares the picture with itself. Look at the new file before keeping it.
    if (std::getenv("SNIPER_UPDATE_PICTURES")) {
        ASSERT_TRUE(drawn.Save(reference));
    }
    const Picture stored = Picture::Load(reference);
    // A missing file shows up here as a wrong width, before the pixels are compared.
    ASSERT_EQ(stored.width, kWidth) << "no stored picture at " << reference;
    const double share = DifferingShare(drawn, stored, kTolerance);
    if (share > kMostDiffering) drawn.Save(std::string(SNIPER_BINARY_DIR) + "/known_frame.drawn.png");
    EXPECT_LE(share, kMostDiffering) << "the drawn frame is kept as known_frame.drawn.png in the build folder";

    // The same scene with the guard fallen and the crate moved is told apart.
    Find("Street/Guard")->GetComponent<Animator>()->Play("DeathAnim2", 1.0f);
    Find("Street/Crate")->transform()->SetPosition({1, 0.5f, 3});
    // Guards against a tolerance so loose that it accepts anything: two changed objects must push
    // more than 1152 pixels past it.
    EXPECT_GT(DifferingShare(Draw(), stored, kTolerance), kMostDiffering);
}

// A view pushed half off screen (the split briefing) draws and clears only the half of the
// picture it covers; the rest keeps the frame's black, not the view's sky.
TEST_F(PictureTest, AViewHalfOffScreenLeavesTheOtherHalfAlone) {
    SNIPER_REQUIRE_DISPLAY();
    BuildKnownFrame();
    // The view runs from column -160 to 160, so only columns 0 to 159 of the picture are covered.
    Find("Street/Eye")->GetComponent<Camera>()->rect = ViewportRect{-0.5f, 0.0f, 1.0f, 1.0f};
    const Picture p = Draw();
    ASSERT_EQ(p.width, kWidth);
    // Sums red, green and blue and leaves out alpha: 0 is pure black and 765 is white.
    auto rgb = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
        return p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
    };
    // The point lies beneath the HUD's bar, whose black at 0.6 leaves about 40 percent of the
    // sky's light, so the limit is low.
    EXPECT_GT(rgb(kWidth / 4, 10), 100);  // the view's sky on the left half
    // Columns 162, 240 and 318 start just past the edge at 160. Rows 60, 90 and 120 keep clear of
    // the bar above and the Start button below, which belong to the HUD and not to the view.
    for (int x : {kWidth / 2 + 2, kWidth * 3 / 4, kWidth - 2})
        for (int y : {kHeight / 3, kHeight / 2, kHeight * 2 / 3}) EXPECT_EQ(rgb(x, y), 0) << x << ", " << y;
}

}  // namespace
}  // namespace sniper::desktop
