/*
 * Halts the three targets in one pass; one without a Behaviour_AI still gets its "shoot" flag set.
 */
#include "levels/Level5New_Z.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level5New_Z)

namespace sniper {

void Level5New_Z::stop_and_shoot() {
    for (const auto* target : {&target1, &target2, &target3}) {
        if (Behaviour_AI* ai = levelkit::Ai(target->get())) ai->halt_position_only();
        levelkit::SetBool(target->get(), "shoot", true);
    }
}

}  // namespace sniper
