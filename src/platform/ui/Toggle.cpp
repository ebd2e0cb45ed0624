/*
 * Holds an on/off state, announces its changes and keeps its group informed. Clicks go through
 * SetIsOn(), which stores the new state, has the group switch the others off, and only then runs
 * its own bindings and listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/Engine.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIBindings.h"

SNIPER_COMPONENT(sniper::Toggle)

namespace sniper {

void Toggle::Awake() {
    if (group) group->Join(this);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (on && group) group->Join(this);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    if (on && group) group->TurnOthersOff(this);
    InvokeBindings(onValueChanged, CallArg(on));
    // Iterates over a copy, since a listener may add or clear listeners.
    auto listeners = listeners_;
    for (auto& l : listeners) l(on);
}

bool Toggle::IsClickable() const { return interactable && IsActiveAndEnabled() && !UnderDisabledCanvas(*this); }

void Toggle::OnPointerClick() {
    if (!IsClickable()) return;
    Trace& trace = CurrentTrace();
    if (trace.HasSinks()) trace.Emit("click", {{"path", TracePath()}});
    // The click has already been traced here, even though the lit toggle stays on.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace sniper
