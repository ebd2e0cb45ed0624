/*
 * Each enable loses the mission through levelkit unless `Gun::Var1` is 2; 0 and 1 both lose.
 */
#include "levels/LevelFailOnCubeTouch_enabled.h"

#include "levels/LevelKit.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::LevelFailOnCubeTouch_enabled)

namespace sniper {

void LevelFailOnCubeTouch_enabled::OnEnable() {
    if (Gun::Var1 != 2) levelkit::HaltAndFail();
}

}  // namespace sniper
