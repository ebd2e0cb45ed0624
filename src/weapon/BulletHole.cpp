/*
 * Schedules Despawn by its reflected name, then destroys the whole object, not just the component.
 */
#include "weapon/BulletHole.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::BulletHole)

namespace sniper {

void BulletHole::Start() { Invoke("Despawn", despawnTime); }

void BulletHole::Despawn() { Destroy(gameObject()); }

}  // namespace sniper
