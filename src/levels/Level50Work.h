#pragma once
// An escort in two stretches. The agent sneaks to cover while `enemy1` patrols; once
// `enemy1` is down the agent runs on, and three seconds later the game cuts to the next
// stretch ("clear the way for out Agent" / "three more enemies are blocking the way"),
// zooming the rifle out and holding the fire input. During the cut scene `enemy2` and
// `enemy3` walk into place; after it the agent runs on to his next cover. An enemy that
// spots the player (`spotted`, bound in the template) fires back: `enemy1` only while
// exactly four targets are left, else `enemy2` and `enemy3`. Winning is the counter's
// ordinary ending.

#include "levels/EscortScript.h"

namespace sniper {

class Level50Work : public EscortScript {
public:
    static constexpr float kSneakDelay = 1.0f;
    static constexpr float kCoverAfterSneak = 8.5f;
    static constexpr float kEnemy1Walk = 1.0f;
    static constexpr float kEnemy1Stop = 2.0f;
    static constexpr float kCutSceneDelay = 3.0f;   ///< s from enemy1's fall to the cut scene
    static constexpr float kEnemiesWalk = 2.0f;     ///< s into the cut scene
    static constexpr float kEnemiesStop = 6.0f;     ///< s after they start walking
    static constexpr float kAgentRunsOn = 1.0f;     ///< s after the cut scene
    static constexpr float kCoverAfterRun = 8.0f;
    static constexpr float kFirstFlash = 1.0f;
    static constexpr float kInterval = 1.0f;
    static constexpr int kSpottedTargets = 4;       ///< targets left for enemy1 to fire

    static inline Ref<Level50Work> instance;  ///< published when it wakes

    bool phase1 = false, phase2 = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void move_crouch_sneak();
    void agent_cover();
    void enemy1_walk();
    void enemy1_idle();
    void group_down();
    void enemies_walk();
    void enemies_stop();
    void agent_run_on();
    /// An enemy of the current stretch has seen the player.
    void spotted();

    static void Reflect(ClassBuilder<Level50Work>& c);

protected:
    void OnCutSceneBegins() override;
    void AfterCutScene() override;
};

}  // namespace sniper
