/*
 * The alert uses the inherited shotless path, then sets the chase flag itself.
 */
#include "actors/Enemy_2.h"

SNIPER_COMPONENT(sniper::Enemy_2)

namespace sniper {

void Enemy_2::AlertEnemy() {
    AlertWithoutFiring();
    FollowPlayer = true;
}

}  // namespace sniper
