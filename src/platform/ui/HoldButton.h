#pragma once
// A button that acts on being pressed and released rather than clicked: the fire button
// of automatic guns, hold-breath. A press (the runner's "press PATH", a finger down on
// the desktop) counts under the same conditions as a Button click; it is reported
// ("press" with the path) and runs `onPointerDown`. The release that follows a counted
// press is reported ("release") and runs `onPointerUp`. Deactivating the button while it
// is held forgets the press without running `onPointerUp`: the screen that hides it
// stops the input itself.

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class HoldButton : public UIElement, public PointerHandler {
public:
    bool interactable = true;
    /// Bound in content: "HUD#UIManager.FireBtn(1)" down, "HUD#UIManager.FireBtn(0)" up.
    std::vector<MethodBinding> onPointerDown;
    std::vector<MethodBinding> onPointerUp;

    /// True between a counted press and its release.
    bool isHeld() const { return held_; }
    bool IsPressable() const;
    void AddDownListener(std::function<void()> l) { downListeners_.push_back(std::move(l)); }
    void AddUpListener(std::function<void()> l) { upListeners_.push_back(std::move(l)); }
    void RemoveAllListeners();

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override { held_ = false; }

    static void Reflect(ClassBuilder<HoldButton>& c) {
        c.Field("interactable", &HoldButton::interactable)
            .Field("onPointerDown", &HoldButton::onPointerDown)
            .Field("onPointerUp", &HoldButton::onPointerUp);
    }

private:
    void Report(const char* kind) const;
    bool held_ = false;
    std::vector<std::function<void()>> downListeners_, upListeners_;
};

}  // namespace sniper
