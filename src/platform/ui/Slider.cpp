/*
 * Keeps a slider's number inside its range and tells bindings and listeners when it changes.
 * Conform() does the clamping for reads and writes alike, and player input passes the
 * OnValueInput() checks before reaching SetValue().
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIBindings.h"

SNIPER_COMPONENT(sniper::Slider)

namespace sniper {

float Slider::Conform(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = math::Clamp(v, lo, hi);
    // Clamping again after rounding keeps the result inside the range: in 0.5..2.6, 2.6 rounds to
    // 3 and comes back to 2.
    if (wholeNumbers) v = math::Clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return math::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    const float next = Conform(v);
    const float before = value();
    value_ = next;
    if (next == before) return;
    InvokeBindings(onValueChanged, CallArg(next));
    auto listeners = listeners_;
    for (auto& l : listeners) l(next);
}

void Slider::OnValueInput(float v) {
    if (interactable && IsActiveAndEnabled() && !UnderDisabledCanvas(*this)) SetValue(v);
}

}  // namespace sniper
