#pragma once
// The escort in which the enemies hurt the agent rather than the player. The three enemies
// walk from the start and the agent sneaks to cover. The first frame on which any of them
// is gone, those left run for cover and, three seconds later, the agent starts losing 5
// health every 1.5 s for as long as he is there. The cut scene (`cut_scene_fun`, bound in
// the template) moves the player rig on; after it the agent runs to his next cover. The
// script fails nothing itself: the agent's own fail watch ends the mission when he dies.

#include "levels/EscortScript.h"

namespace sniper {

class Level51Work : public EscortScript {
public:
    static constexpr float kSneakDelay = 2.0f;
    static constexpr float kCoverAfterSneak = 6.5f;
    static constexpr float kWoundsStart = 3.0f;
    static constexpr float kWoundPeriod = 1.5f;
    static constexpr int kWound = 5;
    static constexpr float kAgentRunsOn = 2.0f;
    static constexpr float kCoverAfterRun = 10.0f;

    void Start() override;
    void Update() override;

    void agent_sneak();
    void agent_cover();
    void AgentLosesHealth();
    void cut_scene_fun();
    void agent_run_on();

    static void Reflect(ClassBuilder<Level51Work>& c);

protected:
    void AfterCutScene() override { Invoke("agent_run_on", kAgentRunsOn); }
};

}  // namespace sniper
