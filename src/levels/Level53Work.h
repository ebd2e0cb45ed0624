#pragma once
// Brave-heart mission 4: the agent's escape to a helicopter. The template's bindings move
// the agent along the route and report the player spotted; the enemies that see him fire
// back (`enemy1` and `enemy2` together, or `enemy3` alone once `enemy2` is gone). When
// `enemy1` and `enemy2` are both dead the agent leaves his crouch for the next cover and
// the game cuts to the last stretch ("CLEAR THE WAY FOR OUR AGENT" / "ONE MORE ENEMY
// BLOCKING THE WAY"). The mission ends with `white_screen_work_on`, which the counter calls
// once the last target is down: a white flash, the agent at the helicopter, the camera on
// the scene, the mission marked won at once; two seconds later the agent has boarded and
// the helicopter flies off, and five seconds after the win the mission is completed.

#include "levels/EscortScript.h"

namespace sniper {

class Level53Work : public EscortScript {
public:
    static constexpr float kHaltDelay = 0.1f;
    static constexpr float kCoverAfterSneak = 7.0f;
    static constexpr float kEnemy1Idle = 6.0f;
    static constexpr float kPairInterval = 2.0f;
    static constexpr float kAloneFirstFlash = 1.0f;
    static constexpr float kCameraFollowDelay = 3.0f;  ///< s into the cut scene
    static constexpr float kAgentRunsOn = 2.0f;
    static constexpr float kCoverAfterRun = 10.0f;
    static constexpr float kEndingStart = 1.0f;   ///< s from the white flash to the ending scene
    static constexpr float kEndingFlash = 1.0f;   ///< s the flash stays over the ending scene
    static constexpr float kBoarding = 2.0f;      ///< s from the win to the helicopter's take-off
    static constexpr float kCompleteAfter = 5.0f; ///< s from the win to the completion

    static inline Ref<Level53Work> instance;  ///< published when it wakes

    Ref<Behaviour_AI> agent_behaviour_ai;
    Ref<GameObject> EnemyGun1, EnemyGun2, EnemyGun3;
    Ref<GameObject> box1, box2;
    Ref<GameObject> shift_agent_point, end_scene_to_point, agent_ending_position_point;
    Ref<GameObject> helicopter;  ///< carries the `heli_fly` mover, enabled at take-off
    bool before_cut_scene_bool = true;
    bool run_to_cover_bool = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void halt_invoke();
    void move_crouch_sneak();
    void agent_cover_180();
    void agent_cover_180_after_run();
    void cover_idle_90();
    void enemy1_walk_fun();
    void enemy1_idle();
    void enemy2_3_stop_fun();
    void spotted();
    void agent_run_on();
    /// The helicopter ending, called by the enemy counter.
    void white_screen_work_on();

    static void Reflect(ClassBuilder<Level53Work>& c);

protected:
    void OnCutSceneBegins() override;
    void AfterCutScene() override;

private:
    void GroupDown();
    Routine Ending();
};

}  // namespace sniper
