#pragma once
// An empty marker: level scripts switch it on for a target; nothing reads it.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DecreaseCounter : public Component {};

}  // namespace sniper
