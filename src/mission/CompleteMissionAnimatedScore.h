#pragma once
// The complete panel's coin reward: the mission reward (full the first time a mission is
// beaten, half on a replay, a fixed sum for the tutorial), the body-shot and head-shot
// bonuses of the mission, and their total, revealed row by row and banked once when the
// panel first comes up.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class CompleteMissionAnimatedScore : public Component {
public:
    static inline Ref<CompleteMissionAnimatedScore> instance;  ///< published when it first runs

    Ref<Text> MissionRewardText;    ///< mission reward row (the row is the text's parent)
    Ref<Text> EnemiesKilledReward;  ///< body-shot bonus row
    Ref<Text> HeadshotText;         ///< head-shot bonus row
    Ref<Text> TotalText;            ///< total row (the double reward rewrites it)
    int Reward1 = 0;                ///< mission reward
    int Reward2 = 0;                ///< body-shot bonus
    int Reward3 = 0;                ///< head-shot bonus
    int TotalReward = 0;            ///< Reward1 + Reward2 + Reward3
    std::vector<int> LevelRewards_campaign;  ///< first-time reward by campaign mission index
    std::vector<int> LevelRewards_arcade;    ///< by arcade mission index
    std::vector<int> LevelRewards_brave;     ///< by brave-heart mission index
    int body_reward = 0;            ///< designer value, not used
    Ref<Text> doubleRewardCashText; ///< the double-reward offer line

    /// The reward tables start with the game's own values; a scene may override them.
    CompleteMissionAnimatedScore();

    void Start() override;
    void OnDestroy() override;

    /// Pauses every gameplay sound, 7 seconds after the panel came up.
    void SoundStop();
    /// Row chain, started by the panel's animation: body row, head row, then total row,
    /// half a second apart.
    void Animation1();
    void Animation2();
    void Animation3();

    /// The mission reward for `index` of play mode `mode` (0 campaign, 1 arcade, 2 brave
    /// heart): the table value the first time, half of it (rounded down) on a replay;
    /// 0 for zombie mode or an index outside the table.
    int MissionReward(int mode, int index, bool firstTime) const;

    static void Reflect(ClassBuilder<CompleteMissionAnimatedScore>& c) {
        c.Field("MissionRewardText", &CompleteMissionAnimatedScore::MissionRewardText)
            .Field("EnemiesKilledReward", &CompleteMissionAnimatedScore::EnemiesKilledReward)
            .Field("HeadshotText", &CompleteMissionAnimatedScore::HeadshotText)
            .Field("TotalText", &CompleteMissionAnimatedScore::TotalText)
            .Field("Reward1", &CompleteMissionAnimatedScore::Reward1)
            .Field("Reward2", &CompleteMissionAnimatedScore::Reward2)
            .Field("Reward3", &CompleteMissionAnimatedScore::Reward3)
            .Field("TotalReward", &CompleteMissionAnimatedScore::TotalReward)
            .Field("LevelRewards_campaign", &CompleteMissionAnimatedScore::LevelRewards_campaign)
            .Field("LevelRewards_arcade", &CompleteMissionAnimatedScore::LevelRewards_arcade)
            .Field("LevelRewards_brave", &CompleteMissionAnimatedScore::LevelRewards_brave)
            .Field("body_reward", &CompleteMissionAnimatedScore::body_reward)
            .Field("doubleRewardCashText", &CompleteMissionAnimatedScore::doubleRewardCashText)
            .Method("SoundStop", &CompleteMissionAnimatedScore::SoundStop)
            .Method("Animation1", &CompleteMissionAnimatedScore::Animation1)
            .Method("Animation2", &CompleteMissionAnimatedScore::Animation2)
            .Method("Animation3", &CompleteMissionAnimatedScore::Animation3);
    }

private:
    void WorkOutReward();
    bool banked_ = false;
};

}  // namespace sniper
