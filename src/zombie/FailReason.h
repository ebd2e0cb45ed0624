#pragma once
// Why a zombie game ended.

#include "platform/scene/Reflection.h"

namespace sniper {

enum class FailReason : int { TimeOut = 0, FenceDestroyed = 1, CivilianDead = 2 };

}  // namespace sniper
SNIPER_ENUM(sniper::FailReason, "TimeOut", "FenceDestroyed", "CivilianDead")
