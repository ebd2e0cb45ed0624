/*
 * Click() tests IsClickable() once, at the start, so a binding that disables the button does not
 * stop the listeners after it.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UIBindings.h"

SNIPER_COMPONENT(sniper::Button)

namespace sniper {

bool Button::IsClickable() const { return interactable && IsActiveAndEnabled() && !UnderDisabledCanvas(*this); }

bool Button::Click() {
    if (!IsClickable()) return false;
    Trace& trace = CurrentTrace();
    // The path is built only when a sink will receive it.
    if (trace.HasSinks()) trace.Emit("click", {{"path", TracePath()}});
    InvokeBindings(onClick);
    auto listeners = listeners_;  // a listener may add or clear listeners
    for (auto& l : listeners) l();
    return true;
}

}  // namespace sniper
