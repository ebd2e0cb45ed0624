/*
 * Drives sliders and toggles from code and from player input, and checks which bindings run as a
 * result. The YAML binds each control's onValueChanged to a UiProbe on the root object, which
 * records the calls in order. Most checks therefore compare the control's own value with the
 * probe's lists, where a missing or extra notification shows up as a different list.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiProbe.h"

namespace sniper::test {
namespace {

const char* kControls = R"Y(
name: HUD
components:
  - UiProbe: {}
children:
  - name: Zoom
    components:
      - Slider:
          minValue: 1
          maxValue: 5
          value: 9
          onValueChanged: ["HUD#UiProbe.Zoom"]
  - name: Volume
    components:
      - Slider:
          maxValue: 10
          wholeNumbers: true
          onValueChanged: ["HUD#UiProbe.Zoom", "HUD#UiProbe.Zoom(0.5)"]
)Y";

class SliderTest : public UiFixture {
protected:
    // A fatal assertion here makes googletest skip the test body, so the pointers below are set
    // whenever a test runs.
    void SetUp() override {
        GameObject* hud = Load(kControls);
        ASSERT_NE(hud, nullptr);
        probe = hud->GetComponent<UiProbe>();
        zoom = Find("HUD/Zoom")->GetComponent<Slider>();
        volume = Find("HUD/Volume")->GetComponent<Slider>();
        Frames(1);
    }
    UiProbe* probe = nullptr;
    Slider* zoom = nullptr;
    Slider* volume = nullptr;
};

TEST_F(SliderTest, APlayerMoveRunsTheBindingWithTheNewValue) {
    // The queued action is carried out during a frame, hence the Frames call before the checks.
    engine.input().Queue([] { Input::SetValue(GameObject::Find("HUD/Zoom"), 2.5f); });
    Frames(1);
    EXPECT_FLOAT_EQ(zoom->value(), 2.5f);
    EXPECT_EQ(probe->values, (std::vector<float>{2.5f}));
}

TEST_F(SliderTest, TheValueIsClampedToTheRangeAndOnlyAChangeRunsTheBindings) {
    EXPECT_FLOAT_EQ(zoom->value(), 5.0f);  // loaded as 9
    zoom->SetValue(7.0f);                  // still 5: no change
    zoom->SetValue(-3.0f);
    zoom->SetValue(1.0f);                  // already at the minimum
    // Of the three calls only the second moves the value, from 5 to 1. The list would also hold a
    // 5 if clamping the loaded 9 ran the binding.
    EXPECT_EQ(probe->values, (std::vector<float>{1.0f}));
    EXPECT_FLOAT_EQ(zoom->normalizedValue(), 0.0f);
}

TEST_F(SliderTest, WholeNumbersRoundAndABindingWithItsOwnArgumentKeepsIt) {
    volume->SetValue(2.6f);
    volume->SetValue(3.2f);  // rounds to 3 again: no change
    EXPECT_FLOAT_EQ(volume->value(), 3.0f);
    // One change runs both bindings in their listed order: the first passes the rounded 3, the
    // second its fixed 0.5.
    EXPECT_EQ(probe->values, (std::vector<float>{3.0f, 0.5f}));
}

TEST_F(SliderTest, SettingWithoutNotifyAndInputToANonInteractableSliderRunNothing) {
    zoom->SetValueWithoutNotify(3.0f);
    EXPECT_FLOAT_EQ(zoom->value(), 3.0f);
    zoom->interactable = false;
    // OnValueInput is the player's path, which interactable gates.
    zoom->OnValueInput(4.0f);
    EXPECT_FLOAT_EQ(zoom->value(), 3.0f);
    EXPECT_TRUE(probe->values.empty());
}

TEST_F(SliderTest, CodeListenersHearTheChangeAfterTheBindings) {
    std::vector<std::string> order;
    // The cast to int keeps the text at "listener 2", as std::to_string would print a float with
    // six decimals.
    zoom->AddListener([&](float v) { order.push_back("listener " + std::to_string(static_cast<int>(v))); });
    zoom->SetValue(2.0f);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"listener 2"}));
}

const char* kSides = R"Y(
name: Settings
components:
  - UiProbe: {}
  - ToggleGroup: {}
children:
  - name: First
    components:
      - Toggle: { isOn: true, group: "Settings#ToggleGroup", onValueChanged: ["Settings#UiProbe.Lit"] }
  - name: Second
    components:
      - Toggle: { group: "Settings#ToggleGroup", onValueChanged: ["Settings#UiProbe.Lit"] }
)Y";

TEST_F(SliderTest, TogglesInAGroupAreExclusiveAndTheLitOneCannotBeClickedOff) {
    GameObject* settings = Load(kSides);
    ASSERT_NE(settings, nullptr);
    auto* probe2 = settings->GetComponent<UiProbe>();
    auto* first = Find("Settings/First")->GetComponent<Toggle>();
    auto* second = Find("Settings/Second")->GetComponent<Toggle>();
    Frames(1);
    Input::Tap(second->gameObject());
    EXPECT_TRUE(second->isOn());
    EXPECT_FALSE(first->isOn());
    Input::Tap(second->gameObject());
    EXPECT_TRUE(second->isOn());
    // The group turns the old toggle off before the new one reports on. Loading First as lit adds
    // no call, and neither does the second tap, though the trace below still counts it as a click.
    EXPECT_EQ(probe2->calls, (std::vector<std::string>{"Lit(off)", "Lit(on)"}));
    EXPECT_EQ(trace.Count("click", {{"path", "Settings/Second"}}), 2u);
}

}  // namespace
}  // namespace sniper::test
