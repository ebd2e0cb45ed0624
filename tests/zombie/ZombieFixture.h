#pragma once
// A small zombie game: the referee with its target counter, the zombie screen with the
// pieces of HUD it drives, and the zombie level with a pool of five zombies (no navigation:
// the tests move them by hand), three spawn points and two giants.
#include <string>

#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "support/GameFixture.h"
#include "zombie/DamageManager_zombies.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieModeManager.h"

namespace sniper::test {

class ZombieFixture : public GameFixture {
protected:
    void SetUp() override;
    /// Pool zombie i (0 to 4).
    DamageManager_zombies* Zombie(int i);
    DamageManager_zombies* Giant(int i);
    /// Kills zombie `z` as a rifle hit would (suffix 0) and lets its second pass.
    void KillAndPark(DamageManager_zombies& z);

    Level_zombie_work* game = nullptr;
    ZombieModeManager* screen = nullptr;
    GameStat* referee = nullptr;
};

}  // namespace sniper::test
