/*
 * Reads one stored number when the component starts and discards the result.
 */
#include "frontend/OnSelectedLevel.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"

SNIPER_COMPONENT(sniper::OnSelectedLevel)

namespace sniper {

void OnSelectedLevel::Start() { (void)Prefs().GetInt(keys::level_num); }

}  // namespace sniper
