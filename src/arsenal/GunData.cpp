/*
 * Turns a menu entry's place in the list into its gun index and reads the stored upgrade level
 * under it.
 */
#include "arsenal/GunData.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::GunData)

namespace sniper {

int GunData::gunIndex() const { return transform()->GetSiblingIndex(); }

int GunData::upgradeIndex() const {
    const std::string key = keys::Composed(keys::upgrade_value, gunIndex());
    StoredSettings& prefs = Prefs();
    // A tier 2 gun starts at 2 * 3 = 6, already the top.
    if (!prefs.HasKey(key)) prefs.SetInt(key, gunProperties->gunTier * 3);
    return prefs.GetInt(key);
}

void GunData::OnDisable() {
    if (highLight) highLight->SetActive(false);
}

}  // namespace sniper
