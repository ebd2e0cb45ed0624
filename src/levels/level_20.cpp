/*
 * Overrides the siren script's fight-over hook, passing control to the mission and to a delayed
 * call.
 */
#include "levels/level_20.h"

#include "mission/mission_initial_work.h"

SNIPER_COMPONENT(sniper::level_20)

namespace sniper {

void level_20::OnFightOver() {
    stop_siren();
    if (mission_initial_work::instance) mission_initial_work::instance->run_fun();
    Invoke("BikeFall", kBikeFallDelay);
}

void level_20::BikeFall() {
    // A kinematic body ignores gravity; clearing the flag lets physics take the bike over.
    if (bikeRigid) bikeRigid->isKinematic = false;
}

}  // namespace sniper
