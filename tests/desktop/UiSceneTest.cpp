// What a pointer lands on: the topmost live control under it, in the canvases' order.
#include <gtest/gtest.h>

#include "desktop/UiScene.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "support/GameFixture.h"

namespace sniper::desktop {
namespace {

class UiSceneTest : public test::GameFixture {
protected:
    void SetUp() override {
        engine.input().screenSize = {1000, 500};
        ASSERT_NE(Load(R"Y(
name: Front
components:
  - Canvas: { sortingOrder: 5 }
children:
  - name: Over
    components:
      - RectLayout: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [100, 100], sizeDelta: [100, 100] }
      - Button: {}
  - name: Locked
    components:
      - RectLayout: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [400, 100], sizeDelta: [100, 100] }
      - Button: { interactable: false }
)Y"), nullptr);
        ASSERT_NE(Load(R"Y(
name: Back
components:
  - Canvas: { sortingOrder: 1 }
children:
  - name: Under
    components:
      - RectLayout: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [50, 50], sizeDelta: [500, 200] }
      - HoldButton: {}
  - name: Zoom
    components:
      - RectLayout: { anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], sizeDelta: [40, 400] }
      - Slider: { minValue: -40, maxValue: -10 }
  - name: Hidden
    active: false
    components:
      - RectLayout: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
      - Button: {}
)Y"), nullptr);
        Frames(1);
        ui.Collect(engine.world());
    }
    std::string HitName(float x, float y) {
        const UiHit hit = ui.HitAt({x, y});
        return hit.object ? hit.object->name() : "";
    }
    UiScene ui;
};

TEST_F(UiSceneTest, TheTopmostLiveControlTakesThePointer) {
    const struct {
        float x, y;
        const char* expected;
    } cases[] = {
        {150, 150, "Over"},   // the later canvas lies on top of the hold button
        {60, 60, "Under"},    // beside it the hold button beneath takes it
        {450, 150, "Under"},  // a locked button lets the pointer through
        {980, 300, "Zoom"},
        {700, 450, ""},       // nothing there; the hidden full-screen button takes nothing
    };
    for (const auto& c : cases) EXPECT_EQ(HitName(c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(ui.HitAt({150, 150}).kind, UiHit::Kind::Click);
    EXPECT_EQ(ui.HitAt({60, 60}).kind, UiHit::Kind::Hold);
}

TEST_F(UiSceneTest, AnUprightSliderReadsItsValueFromBottomToTop) {
    const UiHit hit = ui.HitAt({980, 300});
    ASSERT_EQ(hit.kind, UiHit::Kind::Slide);
    EXPECT_TRUE(hit.vertical);
    const Slider& s = *Find("Back/Zoom")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(SliderValueAt(s, hit.rect, true, {980, 0}), -40);
    EXPECT_FLOAT_EQ(SliderValueAt(s, hit.rect, true, {980, 200}), -25);
    EXPECT_FLOAT_EQ(SliderValueAt(s, hit.rect, true, {980, 900}), -10);  // past the end: the top
}

TEST_F(UiSceneTest, ElementsAreListedInDrawingOrder) {
    std::vector<std::string> names;
    for (const UiNode& n : ui.nodes()) names.push_back(n.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Under", "Zoom", "Over", "Locked"}));
    Find("Front")->GetComponent<Canvas>()->SetEnabled(false);  // a switched-off canvas hides its UI
    ui.Collect(engine.world());
    EXPECT_EQ(ui.nodes().size(), 2u);
}

}  // namespace
}  // namespace sniper::desktop
