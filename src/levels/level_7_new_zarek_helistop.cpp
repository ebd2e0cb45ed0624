/*
 * Halts the actor's AI, if it has one, then swaps the plank-walking flag for the idle one.
 */
#include "levels/level_7_new_zarek_helistop.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::level_7_new_zarek_helistop)

namespace sniper {

void level_7_new_zarek_helistop::Reached(GameObject* actor) {
    if (Behaviour_AI* ai = levelkit::Ai(actor)) ai->halt_position_only();
    levelkit::SetBool(actor, "Walking_funny_plank", false);
    levelkit::SetBool(actor, "isIdle", true);
}

}  // namespace sniper
