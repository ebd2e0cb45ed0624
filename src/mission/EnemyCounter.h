#pragma once
// The mission's target counter: how many targets are still to kill, shown on the HUD.
// When it reaches zero while armed, the mission is won three seconds later (unless the
// mission has a special ending of its own). Sits on the same object as GameStat.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class EnemyCounter : public Component {
public:
    static inline Ref<EnemyCounter> instance;  ///< published when it wakes

    int _totalEnemies = 0;         ///< targets still to kill; may go below zero
    bool enemyCheck = false;       ///< armed: the mission is live (set by the HUD, cleared at zero)
    Ref<Text> total_Enemies;       ///< "/ " + the mission's initial target count (written by the HUD)
    Ref<Text> killed_Enemies;      ///< the number still to kill

    /// Targets still to kill.
    int TotalEnemies() const { return _totalEnemies; }
    /// Stores the count and, outside zombie mode, shows it in `killed_Enemies`.
    void SetTotalEnemies(int value);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Asks the referee to complete the mission (3 seconds after the count ran out).
    void complete_panel_delay();
    /// The fourth brave-heart mission's white-screen ending.
    void endinglvl4braveheart();

    static void Reflect(ClassBuilder<EnemyCounter>& c) {
        c.Field("_totalEnemies", &EnemyCounter::_totalEnemies)
            .Field("enemyCheck", &EnemyCounter::enemyCheck)
            .Field("total_Enemies", &EnemyCounter::total_Enemies)
            .Field("killed_Enemies", &EnemyCounter::killed_Enemies)
            .Method("SetTotalEnemies", &EnemyCounter::SetTotalEnemies)
            .Method("complete_panel_delay", &EnemyCounter::complete_panel_delay)
            .Method("endinglvl4braveheart", &EnemyCounter::endinglvl4braveheart);
    }
};

}  // namespace sniper
