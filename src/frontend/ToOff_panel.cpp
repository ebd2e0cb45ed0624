#include "frontend/ToOff_panel.h"

#include "actors/ComponentByName.h"

SNIPER_COMPONENT(sniper::ToOff_panel)

namespace sniper {

void ToOff_panel::Resume_game() {
    // when Level_zombie_work exists: call it through its well-known instance
    byname::Call(byname::FindAny("Level_zombie_work"), "free_ammo_fun_after_off_twoSec");
}

}  // namespace sniper
