/*
 * Checks which visibility changes of UI objects are written to the trace as "active" events. Each
 * test flips active flags, lets frames pass and compares the path=value lines built from those
 * events. Changes are judged by the state a frame finds, not by the calls made, so the number of
 * frames between two flips is part of each test.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiFixture.h"

namespace sniper::test {
namespace {

const char* kHud = R"Y(
name: HUD
components:
  - Canvas: {}
children:
  - name: PausePanel
    children:
      - name: Resume
        components:
          - Button: {}
      - name: Hint
        active: false
        components:
          - Text: { text: "Paused" }
  - name: Controls
    components:
      - RectLayout: {}
    children:
      - name: Decor
)Y";

class ActiveReportTest : public UiFixture {
protected:
    void SetUp() override {
        ASSERT_NE(Load(kHud), nullptr);
        // One frame lets the starting state be taken in; clearing the trace afterwards leaves only
        // what the test itself causes.
        Frames(1);
        trace.Clear();
    }
    // Keeps the events in trace order, so the tests check the sequence as well as the content.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto* e : trace.Find("active")) out.push_back(e->FieldText("path") + "=" + e->FieldText("value"));
        return out;
    }
};

TEST_F(ActiveReportTest, HidingAndShowingAPanelReportsThePanelOncePerChange) {
    GameObject* panel = Find("HUD/PausePanel");
    panel->SetActive(false);
    Frames(1);
    // Hiding a hidden panel changes nothing, so the two frames after it add no report.
    panel->SetActive(false);
    Frames(2);
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"HUD/PausePanel=false", "HUD/PausePanel=true"}));
}

TEST_F(ActiveReportTest, AFlagFlippedAndBackWithinAFrameIsNoChange) {
    GameObject* panel = Find("HUD/PausePanel");
    panel->SetActive(false);
    panel->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ActiveReportTest, ShowingAnObjectUnderAHiddenParentIsNotReportedNorIsItLaterRevealed) {
    Find("HUD/PausePanel")->SetActive(false);
    Frames(1);
    // Hint's own flag changes, but its parent keeps it off screen. When the panel is shown later,
    // Hint appears with it and only the panel is reported.
    Find("HUD/PausePanel/Hint")->SetActive(true);
    Frames(1);
    Find("HUD/PausePanel")->SetActive(true);
    Frames(1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"HUD/PausePanel=false", "HUD/PausePanel=true"}));
}

TEST_F(ActiveReportTest, ObjectsThatAreNotUiAreNotReported) {
    GameObject* prop = CreateGameObject("Barrel");
    Frames(1);
    prop->SetActive(false);
    Find("HUD/Controls/Decor")->SetActive(false);  // below a layout, not a canvas child
    Frames(1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ActiveReportTest, APanelAddedLaterIsTrackedSilentlyThenReported) {
    std::vector<ContentError> errors;
    // The new panel's first frame only records that it is active. The hide that follows is the
    // first change.
    GameObject* shop = engine.content().LoadObjectFromText("name: ShopPanel\n", Find("HUD")->transform(), &errors);
    ASSERT_TRUE(errors.empty());
    Frames(1);
    EXPECT_TRUE(Reports().empty());
    shop->SetActive(false);
    Frames(1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"HUD/ShopPanel=false"}));
}

TEST_F(ActiveReportTest, ADestroyedPanelIsDroppedWithoutAReport) {
    Destroy(Find("HUD/PausePanel"));
    Frames(2);
    EXPECT_TRUE(Reports().empty());
    // Another panel's change is still reported, so dropping the destroyed one does not stop the
    // tracking.
    Find("HUD/Controls")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"HUD/Controls=false"}));
}

}  // namespace
}  // namespace sniper::test
