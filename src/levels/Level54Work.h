#pragma once
// A sniper duel: the enemy marksman `enemy1` takes aim, and five seconds in he starts
// firing (a flash with a tracer every 0.4 s, a second after he raises his rifle). While
// the template's `Flag1` is set, the first frame he is there starts the player's health
// ticking down by 5 every half second, for as long as nothing has ended the play. When
// the health is out the mission is lost, once.

#include "levels/ReturnFireScript.h"

namespace sniper {

class Level54Work : public ReturnFireScript {
public:
    static constexpr float kFiringDelay = 5.0f;
    static constexpr float kFirstFlash = 1.0f;
    static constexpr float kInterval = 0.4f;
    static constexpr float kDrainStart = 0.5f;
    static constexpr float kDrainPeriod = 0.5f;
    static constexpr float kDrainPerTick = 5.0f;

    Ref<GameObject> enemy1;  ///< the marksman
    Ref<GameObject> player;  ///< the player rig, taken from the briefing
    bool Flag1 = true;       ///< the drain is still to start (set in the template)
    int bulet_y_min = 0, bulet_y_max = 0;  ///< tracer yaw bounds, degrees
    int bulet_x_min = 0, bulet_x_max = 0;  ///< tracer pitch bounds, negated, degrees

    void Start() override;
    void Update() override;

    void gun_bullets_firing();
    void DecreaseHealth();

    static void Reflect(ClassBuilder<Level54Work>& c);
};

}  // namespace sniper
