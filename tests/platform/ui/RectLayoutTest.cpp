/*
 * Loads a small menu tree and checks the screen rectangles its layouts resolve to, in pixels
 * measured from the bottom-left corner. Each test changes one input at most, the panel's transform
 * or the canvas's reference resolution, then reads the rectangles again. The button hangs under a
 * plain object, so its numbers also prove that layouts look past such objects to the panel.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiFixture.h"

namespace sniper::test {
namespace {

// Screen 1920 x 1080. The panel fills the canvas less a 50 px margin; the button sits in
// the panel's top-right corner, 10 px in.
const char* kMenu = R"Y(
name: Menu
components:
  - Canvas: {}
children:
  - name: Panel
    components:
      - RectLayout: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-100, -100] }
    children:
      - name: Group
        children:
          - name: Close
            components:
              - RectLayout: { anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1],
                              anchoredPosition: [-10, -10], sizeDelta: [200, 100] }
)Y";

void ExpectRect(const ScreenRect& r, Vector2 min, Vector2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

class RectLayoutTest : public UiFixture {
protected:
    void SetUp() override { ASSERT_NE(Load(kMenu), nullptr); }
    RectLayout* Rect(const char* path) { return Find(path)->GetComponent<RectLayout>(); }
};

TEST_F(RectLayoutTest, AnchorsAndOffsetsPlaceRectanglesInTheirParentsThroughPlainObjects) {
    // A negative sizeDelta shrinks a stretched rectangle: 1920 - 100 = 1820 wide, centred, so it
    // starts at 50. The button's top-right corner is (1870 - 10, 1030 - 10), and taking off its
    // size gives (1660, 920).
    ExpectRect(Rect("Menu/Panel")->screenRect(), {50, 50}, {1820, 980});
    ExpectRect(Rect("Menu/Panel/Group/Close")->screenRect(), {1660, 920}, {200, 100});
}

TEST_F(RectLayoutTest, TheTransformMovesAndScalesARectangleAndItsChildrenAboutThePivot) {
    Transform* panel = Find("Menu/Panel")->transform();
    panel->SetLocalScale({0.5f, 0.5f, 1});
    // The panel shrinks about its centre (960, 540): 960 - 910 / 2 = 505. The button's 10 px inset
    // halves too, so its right edge is 1415 - 5 = 1410.
    ExpectRect(Rect("Menu/Panel")->screenRect(), {505, 295}, {910, 490});
    ExpectRect(Rect("Menu/Panel/Group/Close")->screenRect(), {1310, 730}, {100, 50});
    panel->SetLocalScale({1, 1, 1});
    panel->SetLocalPosition({-1920, 0, 0});  // slid off to the left
    ExpectRect(Rect("Menu/Panel/Group/Close")->screenRect(), {-260, 920}, {200, 100});
}

TEST_F(RectLayoutTest, ACanvasWithAReferenceResolutionScalesItsUnitsToTheScreen) {
    // Half the screen's size makes one unit two pixels, so the 50 unit margin becomes 100 px.
    Find("Menu")->GetComponent<Canvas>()->referenceResolution = {960, 540};
    ExpectRect(Rect("Menu/Panel")->screenRect(), {100, 100}, {1720, 880});
    ExpectRect(Rect("Menu/Panel/Group/Close")->screenRect(), {1400, 760}, {400, 200});
    EXPECT_TRUE(Rect("Menu/Panel/Group/Close")->screenRect().Contains({1500, 800}));
}

}  // namespace
}  // namespace sniper::test
