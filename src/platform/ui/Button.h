#pragma once
// A tappable button. A click (the runner's "tap PATH", a touch on the desktop) counts
// only while the button is interactable, enabled, active in the hierarchy and not under a
// switched-off canvas; it is reported to the trace ("click" with the path), then runs
// every content binding of `onClick` in order, then the listeners added by code.

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class Button : public UIElement, public PointerHandler {
public:
    /// Off: the button shows but ignores clicks (locked missions, owned daily rewards).
    bool interactable = true;
    /// Bound in content: "HUD#UIManager.PauseGame", "Menu#MainMenu.ChangePanel(2)".
    std::vector<MethodBinding> onClick;

    void SetInteractable(bool on) { interactable = on; }
    /// Whether a click would count now.
    bool IsClickable() const;
    /// Clicks as a tap would; false (and nothing happens) when it is not clickable.
    bool Click();
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    void OnPointerClick() override { Click(); }

    static void Reflect(ClassBuilder<Button>& c) {
        c.Field("interactable", &Button::interactable)
            .Field("onClick", &Button::onClick)
            .Method("SetInteractable", &Button::SetInteractable);
    }

private:
    std::vector<std::function<void()>> listeners_;  // code listeners, not cloned
};

}  // namespace sniper
