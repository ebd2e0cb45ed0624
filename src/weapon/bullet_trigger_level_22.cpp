/*
 * Raises "talk" at start on the second animator alone, if it is linked.
 */
#include "weapon/bullet_trigger_level_22.h"

SNIPER_COMPONENT(sniper::bullet_trigger_level_22)

namespace sniper {

void bullet_trigger_level_22::Start() {
    if (anim2) anim2->SetBool("talk", true);
}

}  // namespace sniper
