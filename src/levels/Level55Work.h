#pragma once
// A hostage with a pistol at his head. Two seconds in, the gunman `enemy` draws his pistol,
// runs up to the hostage `agent` and becomes a target; three seconds later he stands over
// him with the pistol ready and the agent raises his hands. The player's health here is
// the hostage's remaining time: from then on it ticks down by 10 (every second; with the
// template's `Flag1` a second countdown runs beside the first, so the time runs out twice
// as fast). When it is out, unless the killing shot is flying, the hostage is killed (his
// health set to 0: his own fail watch ends the mission) and the controls go away.

#include "levels/ReturnFireScript.h"

namespace sniper {

class Level55Work : public ReturnFireScript {
public:
    static constexpr float kActionDelay = 2.0f;
    static constexpr float kEnemyStopDelay = 3.0f;
    static constexpr float kFirstTick = 0.9f;
    static constexpr float kSecondCountdown = 0.5f;
    static constexpr float kDrainPerTick = 10.0f;

    Ref<GameObject> enemy;             ///< the gunman
    Ref<GameObject> agent;             ///< the hostage
    Ref<GameObject> enemy_gun;         ///< his pistol, shown when he draws it
    Ref<GameObject> head_protect_tag;  ///< reset when the mission starts
    Ref<GameObject> player;            ///< the player rig, taken from the briefing
    bool Flag1 = false;                ///< a second countdown is to run (set in the template)

    void Start() override;
    void Update() override;

    void all_the_action();
    void agent_stop_fun();
    void enemy_stop_fun();
    void DecreaseHealth();

    static void Reflect(ClassBuilder<Level55Work>& c);

protected:
    virtual float AgentStopDelay() const { return 4.0f; }
    virtual float TickPeriod() const { return 1.0f; }
    /// The variants' own steps.
    virtual void OnStart();
    virtual void OnAction() {}
    virtual void OnEnemyStop();
    virtual void OnTimeOut();
};

}  // namespace sniper
