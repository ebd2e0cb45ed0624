/*
 * Supplies the reaction to the watched target count: the mission's run call, then its panic call.
 */
#include "levels/Level25Work.h"

#include "mission/mission_initial_work.h"

SNIPER_COMPONENT(sniper::Level25Work)

namespace sniper {

void Level25Work::React() {
    if (!mission_initial_work::instance) return;
    mission_initial_work::instance->run_fun();
    mission_initial_work::instance->panic_fun();
}

}  // namespace sniper
