/*
 * Forwards a bullet's entry into the volume to the `Enemy` component of the linked object; other
 * colliders, an empty link or a missing component do nothing.
 */
#include "weapon/bullet_hit_alert.h"

#include "actors/Enemy.h"
#include "platform/object/GameObject.h"
#include "weapon/BulletTag.h"

SNIPER_COMPONENT(sniper::bullet_hit_alert)

namespace sniper {

void bullet_hit_alert::OnTriggerEnter(Collider* other) {
    if (!bullettag::IsBullet(other) || !enemy) return;
    if (Enemy* guard = enemy->GetComponent<Enemy>()) guard->AlertEnemy();
}

}  // namespace sniper
