#pragma once
// A slider over [minValue, maxValue] (zoom, volumes, look sensitivity). The value is
// always clamped to the range, and rounded to a whole number when `wholeNumbers` is set.
// A change (by code through SetValue, or by the player: the runner's "slider PATH VALUE")
// runs the `onValueChanged` bindings with the new value as a float argument, then the
// code listeners; setting the value it already has runs nothing. Player input counts only
// while the slider is interactable and live, like a button's click.

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class Slider : public UIElement, public ValueHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Bound in content: "HUD#UIManager.ZoomSlider" receives the new value.
    std::vector<MethodBinding> onValueChanged;

    /// The current value, within the range.
    float value() const { return Conform(value_); }
    /// Position of the value in the range, 0 at minValue to 1 at maxValue.
    float normalizedValue() const;
    /// Sets the value (clamped, rounded); runs the bindings and listeners if it changed.
    void SetValue(float v);
    /// Sets the value (clamped, rounded) without running anything.
    void SetValueWithoutNotify(float v) { value_ = Conform(v); }
    void AddListener(std::function<void(float)> l) { listeners_.push_back(std::move(l)); }
    void RemoveAllListeners() { listeners_.clear(); }

    void OnValueInput(float v) override;

    static void Reflect(ClassBuilder<Slider>& c) {
        c.Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("interactable", &Slider::interactable)
            .Field("value", &Slider::value_)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Method("SetValue", &Slider::SetValue);
    }

private:
    /// `v` clamped to the range (a reversed range is read low to high) and rounded.
    float Conform(float v) const;
    float value_ = 0.0f;  // as loaded or set; read through value()
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace sniper
