/*
 * Passes the contact on to the live Level5New_Z; without one, nothing happens.
 */
#include "levels/Level5New_Z_stop_cube.h"

#include "levels/Level5New_Z.h"

SNIPER_COMPONENT(sniper::Level5New_Z_stop_cube)

namespace sniper {

void Level5New_Z_stop_cube::Reached(GameObject*) {
    if (Level5New_Z::instance) Level5New_Z::instance->stop_and_shoot();
}

}  // namespace sniper
