#pragma once
// The ambush of campaign mission 37: half a second after the mission starts, the listed
// gunmen break cover and run with their guns; 7 seconds later every one still alive
// that can shoot stops and opens fire on the player. In any other mission it does nothing.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SpecialLevelsEnemyAttack : public Component {
public:
    std::vector<Ref<GameObject>> EnemiesForHideAndAttack;  ///< the ambushing actors

    static constexpr int kAmbushMissionIndex = 36;  ///< stored "level_num" of the mission
    static constexpr float kBreakCover = 0.5f;      ///< s after it first runs
    static constexpr float kOpenFire = 7.0f;        ///< s after breaking cover

    void Start() override;

    /// The gunmen run with their guns; the attack follows 7 seconds later.
    void EnableAttackOnPlayer();
    /// Every listed gunman alive that can shoot stops and fires at the player.
    void AttackOnPlayer();

    static void Reflect(ClassBuilder<SpecialLevelsEnemyAttack>& c) {
        c.Field("EnemiesForHideAndAttack", &SpecialLevelsEnemyAttack::EnemiesForHideAndAttack)
            .Method("EnableAttackOnPlayer", &SpecialLevelsEnemyAttack::EnableAttackOnPlayer)
            .Method("AttackOnPlayer", &SpecialLevelsEnemyAttack::AttackOnPlayer);
    }
};

}  // namespace sniper
