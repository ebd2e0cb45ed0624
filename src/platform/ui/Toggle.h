#pragma once
// An on/off switch (the fire-side layout choice). A click flips it, under the same
// conditions as a Button click, and is reported ("click" with the path). A change runs
// `onValueChanged` with the new state as a bool argument, then the code listeners. In a
// ToggleGroup, switching one on switches the others off (each reporting its change
// first), and a click cannot switch the lit one off unless the group allows it.

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class Toggle : public UIElement, public PointerHandler {
public:
    bool interactable = true;
    Ref<ToggleGroup> group;
    std::vector<MethodBinding> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state; runs the bindings and listeners if it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool IsClickable() const;
    void AddListener(std::function<void(bool)> l) { listeners_.push_back(std::move(l)); }
    void RemoveAllListeners() { listeners_.clear(); }

    void Awake() override;
    void OnPointerClick() override;

    static void Reflect(ClassBuilder<Toggle>& c) {
        c.Field("isOn", &Toggle::isOn_)
            .Field("interactable", &Toggle::interactable)
            .Field("group", &Toggle::group)
            .Field("onValueChanged", &Toggle::onValueChanged)
            .Method("SetIsOn", &Toggle::SetIsOn);
    }

private:
    bool isOn_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace sniper
