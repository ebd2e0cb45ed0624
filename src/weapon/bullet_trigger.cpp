/*
 * Raises the "talk" bool at start on each linked animator, skipping empty references.
 */
#include "weapon/bullet_trigger.h"

SNIPER_COMPONENT(sniper::bullet_trigger)

namespace sniper {

void bullet_trigger::Start() {
    for (const Ref<Animator>& a : {anim1, anim2, anim3})
        if (a) a->SetBool("talk", true);
}

}  // namespace sniper
