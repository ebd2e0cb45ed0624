/*
 * Filters trigger contacts by name, then by the shared latch, and only then by this component's
 * own state.
 */
#include "levels/LevelFailOnCubeTouch.h"

#include "ads/_ads_manager.h"
#include "levels/LevelKit.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::LevelFailOnCubeTouch)

namespace sniper {

void LevelFailOnCubeTouch::OnTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->name() != kFailCube) return;
    _ads_manager* latch = _ads_manager::Instance();
    if (latch) {
        // The first contact raises the count from 0 to 1, so later ones return here. Without an
        // _ads_manager no contact is held back.
        if (latch->failOnlyOnce > 0) return;
        ++latch->failOnlyOnce;
    }
    if (!IsEnabled()) return;
    if (Gun::Var1 != 2) levelkit::HaltAndFail();
}

}  // namespace sniper
