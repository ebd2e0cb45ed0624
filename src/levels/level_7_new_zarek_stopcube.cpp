/*
 * Passes any arrival on to the Level7New_Z instance; without one nothing happens.
 */
#include "levels/level_7_new_zarek_stopcube.h"

#include "levels/Level7New_Z.h"

SNIPER_COMPONENT(sniper::level_7_new_zarek_stopcube)

namespace sniper {

void level_7_new_zarek_stopcube::Reached(GameObject*) {
    if (Level7New_Z::instance) Level7New_Z::instance->stop_hanging_start_walking();
}

}  // namespace sniper
