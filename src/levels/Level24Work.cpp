/*
 * Supplies the reaction to the watched target count: the mission's run call.
 */
#include "levels/Level24Work.h"

#include "mission/mission_initial_work.h"

SNIPER_COMPONENT(sniper::Level24Work)

namespace sniper {

void Level24Work::React() {
    if (mission_initial_work::instance) mission_initial_work::instance->run_fun();
}

}  // namespace sniper
