#pragma once
// A marker the designers leave on a gunman's line of sight; it carries no behaviour.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class EnemySight : public Component {};

}  // namespace sniper
