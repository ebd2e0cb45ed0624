#include "levels/Level19Script.h"

#include "mission/mission_initial_work.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::Level19Script)

namespace sniper {

void Level19Script::OnTriggerEnter(Collider* other) {
    if (done || !other) return;
    // The name may sit on the collider's object or on the actor it belongs to.
    bool target = false;
    for (Transform* t = other->transform(); t && !target; t = t->parent()) target = t->gameObject()->name() == kRealTarget;
    if (!target) return;
    done = true;
    if (mission_initial_work::instance) mission_initial_work::instance->panic_fun();
}

}  // namespace sniper
