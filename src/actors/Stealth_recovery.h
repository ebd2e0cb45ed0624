#pragma once
// A marker the designers leave where a stealth approach may resume; it carries no behaviour.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Stealth_recovery : public Component {};

}  // namespace sniper
