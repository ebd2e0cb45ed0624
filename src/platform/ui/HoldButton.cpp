/*
 * Pairs presses with releases through held_, which OnPointerDown() sets and OnPointerUp()
 * requires.
 */
#include "platform/ui/HoldButton.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UIBindings.h"

SNIPER_COMPONENT(sniper::HoldButton)

namespace sniper {

bool HoldButton::IsPressable() const { return interactable && IsActiveAndEnabled() && !UnderDisabledCanvas(*this); }

void HoldButton::RemoveAllListeners() {
    downListeners_.clear();
    upListeners_.clear();
}

void HoldButton::Report(const char* kind) const {
    Trace& trace = CurrentTrace();
    if (trace.HasSinks()) trace.Emit(kind, {{"path", TracePath()}});
}

void HoldButton::OnPointerDown() {
    if (held_ || !IsPressable()) return;
    // Set before the bindings run, so that an OnDisable() they cause can still clear it.
    held_ = true;
    Report("press");
    InvokeBindings(onPointerDown);
    auto listeners = downListeners_;
    for (auto& l : listeners) l();
}

void HoldButton::OnPointerUp() {
    // Only held_ counts here: a button made non-interactable during a press still gets its
    // release.
    if (!held_) return;
    held_ = false;
    Report("release");
    InvokeBindings(onPointerUp);
    auto listeners = upListeners_;
    for (auto& l : listeners) l();
}

}  // namespace sniper
