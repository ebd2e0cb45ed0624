#pragma once
// A marker some scene objects carry; it does nothing.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class ForcedReset : public Component {};

}  // namespace sniper
