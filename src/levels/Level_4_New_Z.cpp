/*
 * Polls enemy_1's health and triggers the woman's panic once, latched by `done`; a missing enemy_1
 * triggers nothing.
 */
#include "levels/Level_4_New_Z.h"

#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level_4_New_Z)

namespace sniper {

void Level_4_New_Z::Update() {
    if (done || !levelkit::HealthOut(enemy_1.get())) return;
    done = true;
    levelkit::SetTrigger(woman.get(), "panic_trig");
}

}  // namespace sniper
