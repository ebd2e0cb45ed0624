/*
 * The bullet's index is its place among its siblings, so reordering them renumbers it.
 */
#include "arsenal/BulletData.h"

#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::BulletData)

namespace sniper {

int BulletData::bulletIndex() const { return transform()->GetSiblingIndex(); }

void BulletData::OnDisable() {
    if (highLight) highLight->SetActive(false);
}

}  // namespace sniper
