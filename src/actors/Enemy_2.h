#pragma once
// The patrolling gunman whose alert only turns him on the player and starts the chase:
// he holds his fire until he is within range (the designers bind his alert to their own
// triggers). Patrol, chase, death and the player's death are `Enemy`'s.

#include "actors/Enemy.h"

namespace sniper {

class Enemy_2 : public Enemy {
public:
    /// Enables the agent, faces the player and starts the chase, without a shot.
    void AlertEnemy() override;

    static void Reflect(ClassBuilder<Enemy_2>& c) { c.Base<Enemy>().Method("AlertEnemy", &Enemy_2::AlertEnemy); }
};

}  // namespace sniper
