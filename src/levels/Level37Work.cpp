/*
 * Sets four scene actors running, passing over one without a Behaviour_AI.
 */
#include "levels/Level37Work.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level37Work)

namespace sniper {

void Level37Work::StartRun() {
    // The list holds pointers, so the Ref fields are not copied.
    for (const auto* actor : {&FunkyBoy, &BlackShirtShort, &WhiteBeared, &FemaleWithCoat})
        if (Behaviour_AI* ai = levelkit::Ai(actor->get())) ai->run_fun();
}

}  // namespace sniper
