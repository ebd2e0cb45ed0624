#include "weapon/bullet_hit_alert.h"

#include "actors/ComponentByName.h"
#include "weapon/BulletTag.h"

SNIPER_COMPONENT(sniper::bullet_hit_alert)

namespace sniper {

void bullet_hit_alert::OnTriggerEnter(Collider* other) {
    if (!bullettag::IsBullet(other) || !enemy) return;
    byname::Call(byname::On(enemy.get(), "Enemy"), "AlertEnemy");
}

}  // namespace sniper
