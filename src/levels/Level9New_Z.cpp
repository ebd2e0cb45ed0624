/*
 * Halts the truck through its Behaviour_AI; a truck without one is left alone.
 */
#include "levels/Level9New_Z.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level9New_Z)

namespace sniper {

void Level9New_Z::stop_truck() {
    if (Behaviour_AI* ai = levelkit::Ai(truck.get())) ai->halt_position_only();
}

}  // namespace sniper
