/*
 * Passes the button press to the current zombie level; without one, nothing happens.
 */
#include "frontend/ToOff_panel.h"

#include "zombie/Level_zombie_work.h"

SNIPER_COMPONENT(sniper::ToOff_panel)

namespace sniper {

void ToOff_panel::Resume_game() {
    if (Level_zombie_work* level = Level_zombie_work::instance.get()) level->free_ammo_fun_after_off_twoSec();
}

}  // namespace sniper
