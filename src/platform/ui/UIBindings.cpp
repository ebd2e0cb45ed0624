#include "platform/ui/UIBindings.h"

#include <variant>

#include "platform/ui/Canvas.h"

namespace sniper {

// The lists are taken by value: a bound call may edit the control's own list.
void InvokeBindings(std::vector<MethodBinding> bindings) {
    for (const MethodBinding& b : bindings)
        if (b.IsValid()) b.Invoke();
}

void InvokeBindings(std::vector<MethodBinding> bindings, const CallArg& value) {
    for (const MethodBinding& b : bindings) {
        if (!b.IsValid()) continue;
        if (std::holds_alternative<std::monostate>(b.arg)) b.Invoke(value);
        else b.Invoke();
    }
}

bool UnderDisabledCanvas(const Component& c) {
    for (Transform* t = c.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return true;
    return false;
}

}  // namespace sniper
