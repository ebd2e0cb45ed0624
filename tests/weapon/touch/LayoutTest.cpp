// The mirrored control layout, the frame-rate read-out switch and the self-filling bar.
#include "core/StoredKeys.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "support/GameFixture.h"
#include "weapon/ChangeControl.h"

namespace sniper::test {
namespace {

using LayoutTest = GameFixture;

// Fire sits bottom right; its mirrored place is bottom left, with another pivot and size.
// The zoom slider stands on the left edge turned by 90 degrees; mirrored it turns by -90.
const char* kControls = R"(
name: HUD
components:
  - Canvas: {}
  - ChangeControl:
      objTransform: [Fire, Breath]
      changeTransform: [Mirror/Fire, Mirror/Breath]
      objTransformRotation: [Zoom]
      changeTransformRotation: [Mirror/Zoom]
children:
  - name: Fire
    components: [ {RectLayout: {anchorMin: [1, 0], anchorMax: [1, 0], pivot: [0.5, 0.5], anchoredPosition: [-150, 150], sizeDelta: [200, 200]}} ]
  - name: Breath
    components: [ {RectLayout: {anchorMin: [1, 0], anchorMax: [1, 0], anchoredPosition: [-400, 120], sizeDelta: [120, 120]}} ]
  - name: Zoom
    rotation: [0, 0, 90]
    components: [ {RectLayout: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], anchoredPosition: [80, 0], sizeDelta: [500, 60]}} ]
  - name: Mirror
    components: [ {RectLayout: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}} ]
    children:
      - name: Fire
        components: [ {RectLayout: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [40, 40], sizeDelta: [240, 220]}} ]
      - name: Breath
        components: [ {RectLayout: {anchorMin: [0, 0.1], anchorMax: [0.1, 0.2], pivot: [1, 1], anchoredPosition: [10, -5], sizeDelta: [20, 30]}} ]
      - name: Zoom
        rotation: [0, 0, 270]
        components: [ {RectLayout: {}} ]
)";

RectLayout* Rect(GameObject* go) { return go->GetComponent<RectLayout>(); }

// Compares the lower corner and the size, not the anchors or pivot, so two layouts that describe
// the same area in different ways still match. The tolerance absorbs rounding in the anchor
// arithmetic.
void ExpectSameRect(const ScreenRect& a, const ScreenRect& b) {
    EXPECT_NEAR(a.min.x, b.min.x, 1e-3f);
    EXPECT_NEAR(a.min.y, b.min.y, 1e-3f);
    EXPECT_NEAR(a.size.x, b.size.x, 1e-3f);
    EXPECT_NEAR(a.size.y, b.size.y, 1e-3f);
}

TEST_F(LayoutTest, TheMirroredLayoutPutsEachControlOnItsMirroredPlace) {
    // Side 1 selects the mirrored places. It is stored before Load so that the component finds it
    // whenever it first reads it.
    Prefs().SetInt(keys::controlSide, 1);
    Load(kControls);
    Frames(1);
    // Fire's mirrored place has its pivot at its lower left corner, so it covers x 40 to 280 and y
    // 40 to 260. Fire turns about its middle, so to cover the same area it must end with an
    // anchored position of (160, 150) and not a plain copy of (40, 40).
    for (const char* name : {"Fire", "Breath"}) {
        SCOPED_TRACE(name);
        RectLayout* moved = Rect(Find(std::string("HUD/") + name));
        RectLayout* place = Rect(Find(std::string("HUD/Mirror/") + name));
        ExpectSameRect(moved->screenRect(), place->screenRect());
        // The rectangles alone would not show this: Breath's place stretches between anchors 0 and
        // 0.1, so only a control that takes over the anchors keeps following the size of its
        // parent.
        EXPECT_EQ(moved->anchorMin, place->anchorMin);
        EXPECT_EQ(moved->anchorMax, place->anchorMax);
    }
    // The control keeps its own pivot; only the place it covers changes.
    EXPECT_EQ(Rect(Find("HUD/Fire"))->pivot, (Vector2{0.5f, 0.5f}));
    // A turn of -90 degrees reads back as 270.
    EXPECT_NEAR(Find("HUD/Zoom")->transform()->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(LayoutTest, TheFirstLayoutLeavesEveryControlWhereItIs) {
    // Both a stored 0 and a stored 2 must count as the first layout, not just the value 0.
    for (int side : {0, 2}) {
        SCOPED_TRACE(side);
        Prefs().SetInt(keys::controlSide, side);
        GameObject* hud = Load(kControls);
        // Measured after Load but before the first frame, so that a move made in that frame shows
        // up as a difference.
        const ScreenRect before = Rect(Find("HUD/Fire"))->screenRect();
        Frames(1);
        ExpectSameRect(Rect(Find("HUD/Fire"))->screenRect(), before);
        EXPECT_NEAR(Find("HUD/Zoom")->transform()->localEulerAngles().z, 90.0f, 1e-3f);
        // The next pass loads another HUD under the same name and finds it by path, so the old one
        // has to be gone first; the extra frame lets the removal finish.
        Destroy(hud);
        Frames(1);
    }
}

// The lists pair up by index and may differ in length. A at index 0 has MirrorA as its partner,
// while B at index 1 has none, and the rotation list for B is empty; neither gap may move B, turn
// it or read past the end of a list.
TEST_F(LayoutTest, AControlWithoutAMirroredPlaceStays) {
    Prefs().SetInt(keys::controlSide, 1);
    Load(R"(
name: HUD
components:
  - Canvas: {}
  - ChangeControl: { objTransform: [A, B], changeTransform: [MirrorA], objTransformRotation: [B], changeTransformRotation: [] }
children:
  - name: A
    components: [ {RectLayout: {anchoredPosition: [300, 0]}} ]
  - name: B
    rotation: [0, 0, 45]
    components: [ {RectLayout: {anchoredPosition: [500, 0]}} ]
  - name: MirrorA
    components: [ {RectLayout: {anchoredPosition: [-300, 0]}} ]
)");
    Frames(1);
    // A and MirrorA leave the same layout fields at their defaults, so here the anchored position
    // can be compared directly.
    EXPECT_EQ(Rect(Find("HUD/A"))->anchoredPosition, (Vector2{-300, 0}));
    EXPECT_EQ(Rect(Find("HUD/B"))->anchoredPosition, (Vector2{500, 0}));
    EXPECT_NEAR(Find("HUD/B")->transform()->localEulerAngles().z, 45.0f, 1e-3f);
}

// ChangeControl keeps separate lists for places and rotations; this component takes both from a
// single pair. The slider has to cross from the left edge to the right and go from 90 to 270
// degrees through the same entry.
TEST_F(LayoutTest, ControllAlignmentMovesAndTurnsInOnePass) {
    Prefs().SetInt(keys::controlSide, 1);
    Load(R"(
name: HUD
components:
  - Canvas: {}
  - ControllAlignment: { objTransform: [Zoom], changeTransform: [MirrorZoom] }
children:
  - name: Zoom
    rotation: [0, 0, 90]
    components: [ {RectLayout: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], anchoredPosition: [80, 0], sizeDelta: [500, 60]}} ]
  - name: MirrorZoom
    rotation: [0, 0, 270]
    components: [ {RectLayout: {anchorMin: [1, 0.5], anchorMax: [1, 0.5], anchoredPosition: [-80, 0], sizeDelta: [500, 60]}} ]
)");
    Frames(1);
    ExpectSameRect(Rect(Find("HUD/Zoom"))->screenRect(), Rect(Find("HUD/MirrorZoom"))->screenRect());
    EXPECT_NEAR(Find("HUD/Zoom")->transform()->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(LayoutTest, TheFrameRateSwitchShowsTheReadOut) {
    Load(R"(
name: HUD
components: [ {Canvas: {}}, {FPS_Touch: {fpsCounterText: Fps}} ]
children:
  - name: Fps
    active: false
    components: [ {Text: {}} ]
)");
    Frames(1);
    // Fps is loaded inactive and the test stores no preference, so its own active flag can only
    // have been raised by the FPS_Touch component.
    EXPECT_TRUE(Find("HUD/Fps")->activeSelf());
}

TEST_F(LayoutTest, TheLoadingBarFillsByOneEachFrameUntilPastAHundred) {
    GameObject* hud = Load(R"(
name: Loading
components: [ {Canvas: {}}, {SliderScript: {loadingBar: Bar}} ]
children:
  - name: Bar
    components: [ {Slider: {minValue: 0, maxValue: 300}} ]
)");
    Slider* bar = Find("Loading/Bar")->GetComponent<Slider>();
    // The first frame after loading already adds one, so 40 frames give exactly 40.
    Frames(40);
    EXPECT_FLOAT_EQ(bar->value(), 40.0f);
    Frames(100);
    // After 140 frames the bar stands at 101: the step from 100 is still taken, and then the
    // filling ends. The slider's maximum of 300 is far away, which shows that the script stops by
    // itself and not through the slider's clamp.
    EXPECT_FLOAT_EQ(bar->value(), 101.0f);
    (void)hud;
}

TEST_F(LayoutTest, ALoadingBarWithASmallerRangeStopsFull) {
    Load(R"(
name: Loading
components: [ {Canvas: {}}, {SliderScript: {loadingBar: Bar}} ]
children:
  - name: Bar
    components: [ {Slider: {minValue: 0, maxValue: 1}} ]
)");
    Slider* bar = Find("Loading/Bar")->GetComponent<Slider>();
    Frames(5);
    // A single step covers the whole range here, so the slider's own maximum holds the value at 1
    // during the remaining frames.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

}  // namespace
}  // namespace sniper::test
