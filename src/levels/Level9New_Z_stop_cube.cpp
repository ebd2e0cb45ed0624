/*
 * Hands the contact to the live Level9New_Z; without one it is ignored.
 */
#include "levels/Level9New_Z_stop_cube.h"

#include "levels/Level9New_Z.h"

SNIPER_COMPONENT(sniper::Level9New_Z_stop_cube)

namespace sniper {

void Level9New_Z_stop_cube::Reached(GameObject*) {
    if (Level9New_Z::instance) Level9New_Z::instance->stop_truck();
}

}  // namespace sniper
