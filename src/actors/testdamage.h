#pragma once
// An empty marker some actor templates still carry.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class testdamage : public Component {};

}  // namespace sniper
