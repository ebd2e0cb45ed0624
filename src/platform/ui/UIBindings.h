#pragma once
// Running the content-bound calls of a UI control (button clicks, slider and toggle
// changes, tween completion). Bindings run in their listed order; an invalid one (its
// target destroyed, or never resolved) is skipped.

#include <vector>

#include "platform/scene/Reflection.h"

namespace sniper {

class Component;

/// Calls each binding with its own argument.
void InvokeBindings(std::vector<MethodBinding> bindings);
/// Calls each binding with `value`, except those that carry an argument of their own in
/// content ("Panel#Shop.Open(3)"): those keep it, as a fixed argument.
void InvokeBindings(std::vector<MethodBinding> bindings, const CallArg& value);
/// True when a canvas above `c` (its own object included) is switched off, so nothing
/// under it is drawn or can be touched.
bool UnderDisabledCanvas(const Component& c);

}  // namespace sniper
