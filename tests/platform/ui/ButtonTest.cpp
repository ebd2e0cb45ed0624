/*
 * Drives buttons with queued taps, presses and releases and checks what they call and what they
 * trace. An input is applied during the next frame, the button runs the bindings named in the
 * scene text, and these reach the probe on the HUD, which records each call in order. The tests
 * compare that record and the trace events, which start empty after the first frame of SetUp.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiProbe.h"

namespace sniper::test {
namespace {

// PauseBtn has two bindings so that their order can be checked. FireBtn passes 1 for down and 0
// for up, which tells the two apart in the record.
const char* kHud = R"Y(
name: HUD
components:
  - Canvas: { sortingOrder: 101 }
  - UiProbe: {}
children:
  - name: Controls
    children:
      - name: PauseBtn
        components:
          - Button:
              onClick: ["HUD#UiProbe.Clicked", "HUD#UiProbe.Fire(1)"]
      - name: FireBtn
        components:
          - HoldButton:
              onPointerDown: ["HUD#UiProbe.Fire(1)"]
              onPointerUp: ["HUD#UiProbe.Fire(0)"]
)Y";

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        hud = Load(kHud);
        ASSERT_NE(hud, nullptr);
        probe = hud->GetComponent<UiProbe>();
        pause = Find("HUD/Controls/PauseBtn");
        fire = Find("HUD/Controls/FireBtn");
        Frames(1);
        trace.Clear();
    }
    // Input arrives the way the runner sends it: queued, applied at the next frame start.
    void Send(std::function<void()> action) {
        // Queued input does nothing until a frame runs, so the frame here makes the effects
        // visible when Send returns.
        engine.input().Queue(std::move(action));
        Frames(1);
    }
    GameObject* hud = nullptr;
    UiProbe* probe = nullptr;
    GameObject* pause = nullptr;
    GameObject* fire = nullptr;
};

TEST_F(ButtonTest, ATapRunsTheBindingsInOrderThenTheCodeListenersAndReportsTheClick) {
    pause->GetComponent<Button>()->AddListener([this] { probe->calls.push_back("listener"); });
    Send([this] { Input::Tap(pause); });
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Clicked", "Fire(1)", "listener"}));
    EXPECT_EQ(trace.Count("click", {{"path", "HUD/Controls/PauseBtn"}}), 1u);
}

TEST_F(ButtonTest, ATapDoesNothingUnlessTheButtonIsInteractableEnabledAndShown) {
    // spoil turns off one single thing, so each case shows that this condition alone is enough to
    // stop the tap.
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"not interactable", [this] { pause->GetComponent<Button>()->SetInteractable(false); }},
        {"object hidden", [this] { pause->SetActive(false); }},
        {"parent hidden", [this] { Find("HUD/Controls")->SetActive(false); }},
        {"component off", [this] { pause->GetComponent<Button>()->SetEnabled(false); }},
        {"canvas off", [this] { hud->GetComponent<Canvas>()->SetEnabled(false); }},
    };
    // All cases share one scene, so each has to leave a working button and an empty record for the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        Send([this] { Input::Tap(pause); });
        EXPECT_TRUE(probe->calls.empty());
        EXPECT_EQ(trace.Count("click"), 0u);
        // Back to a working button: the same tap now counts.
        pause->GetComponent<Button>()->SetInteractable(true);
        // Everything is switched back on, whichever case ran; setting what is already on does no
        // harm here.
        pause->GetComponent<Button>()->SetEnabled(true);
        pause->SetActive(true);
        Find("HUD/Controls")->SetActive(true);
        hud->GetComponent<Canvas>()->SetEnabled(true);
        Send([this] { Input::Tap(pause); });
        // Two calls, one for each binding in the scene text; this test adds no listener.
        EXPECT_EQ(probe->calls.size(), 2u);
        probe->calls.clear();
        trace.Clear();
    }
}

TEST_F(ButtonTest, AHoldButtonRunsDownOnPressAndUpOnTheReleaseThatFollows) {
    Send([this] { Input::Press(fire); });
    EXPECT_TRUE(fire->GetComponent<HoldButton>()->isHeld());
    Send([this] { Input::Release(fire); });
    Send([this] { Input::Release(fire); });  // no press before it: ignored
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Fire(1)", "Fire(0)"}));
    EXPECT_EQ(trace.Count("press", {{"path", "HUD/Controls/FireBtn"}}), 1u);
    EXPECT_EQ(trace.Count("release", {{"path", "HUD/Controls/FireBtn"}}), 1u);
}

TEST_F(ButtonTest, AHoldButtonHiddenWhileHeldForgetsThePressWithoutRunningUp) {
    Send([this] { Input::Press(fire); });
    // No frame runs between hiding and showing, so the press must be forgotten by the change
    // itself and not by a check at the next frame. The release then finds no press and Fire(0) is
    // not called.
    fire->SetActive(false);
    fire->SetActive(true);
    Send([this] { Input::Release(fire); });
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Fire(1)"}));
}

TEST_F(ButtonTest, ATapOnAHoldButtonPressesAndReleasesIt) {
    // Both halves of the tap come from one queued action, so down and up run within a single
    // frame.
    Send([this] { Input::Tap(fire); });
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Fire(1)", "Fire(0)"}));
}

}  // namespace
}  // namespace sniper::test
