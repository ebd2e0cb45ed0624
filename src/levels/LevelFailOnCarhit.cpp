/*
 * Turns a trigger contact with the named cube into a lost mission, setting off the explosion
 * before the actors halt.
 */
#include "levels/LevelFailOnCarhit.h"

#include "actors/_explosion.h"
#include "levels/LevelKit.h"
#include "platform/physics/Collider.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::LevelFailOnCarhit)

namespace sniper {

void LevelFailOnCarhit::OnTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->name() != kFailCube || Gun::Var1 == 2) return;
    // The explosion is optional: without the object or its _explosion the mission is still lost.
    if (failed_script_object)
        if (auto* blast = failed_script_object->GetComponent<_explosion>()) blast->destroy();
    levelkit::HaltAndFail();
}

}  // namespace sniper
