/*
 * Detaches the object when the call scheduled in Start comes due.
 */
#include "effects/SettingParentNull.h"

#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::SettingParentNull)

namespace sniper {

void SettingParentNull::ParentNull() { transform()->SetParent(nullptr); }

}  // namespace sniper
