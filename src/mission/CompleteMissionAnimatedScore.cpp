/*
 * Works out, stores and displays the coins for a finished mission. Start runs the whole
 * calculation at once: the reward parts are summed, written to their texts and added to the stored
 * coins. The animation steps afterwards only uncover rows that are already filled in, so the
 * payment does not depend on them. GameStat must have settled the win before this panel comes up,
 * because its first-time flag decides between full and half pay.
 */
#include "mission/CompleteMissionAnimatedScore.h"
#include "core/Saturating.h"

#include <string>

#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "mission/MissionLinks.h"
#include "mission/SoundControllerGamePlay.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::CompleteMissionAnimatedScore)

namespace sniper {

namespace {
constexpr int kTutorialReward = 1000;

/// First-time mission rewards: each mode's table climbs with the mission, later modes pay
/// more per mission than the campaign.
std::vector<int> RisingTable(int count, int first, int step) {
    std::vector<int> table(count);
    // For the campaign (first 200, step 100), index 4 pays 200 + 100 * 4 = 600.
    for (int i = 0; i < count; ++i) table[i] = first + step * i;
    return table;
}

void RevealRow(const Ref<Text>& text) {
    if (!text) return;
    // Switching on the parent brings up the whole row, not just the number.
    if (Transform* row = text->transform()->parent()) row->gameObject()->SetActive(true);
}

void Show(const Ref<Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}
}  // namespace

CompleteMissionAnimatedScore::CompleteMissionAnimatedScore()
    : LevelRewards_campaign(RisingTable(35, 200, 100)),  // 200 .. 3600
      LevelRewards_arcade(RisingTable(14, 300, 150)),    // 300 .. 2250
      LevelRewards_brave(RisingTable(7, 500, 250)) {}    // 500 .. 2000

void CompleteMissionAnimatedScore::Start() {
    instance = this;
    adrequests::HideBanners();
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->StopBackgroundSounds();
    Invoke("SoundStop", 7.0f);
    WorkOutReward();
}

void CompleteMissionAnimatedScore::OnDestroy() {
    // Clears the shared reference only if it still points here, so a panel published later is
    // kept.
    if (instance.get() == this) instance.reset();
}

int CompleteMissionAnimatedScore::MissionReward(int mode, int index, bool firstTime) const {
    const std::vector<int>* table = mode == 0   ? &LevelRewards_campaign
                                    : mode == 1 ? &LevelRewards_arcade
                                    : mode == 2 ? &LevelRewards_brave
                                                : nullptr;
    // Also catches the -1 that WorkOutReward passes when the mode has no selected-mission key.
    if (!table || index < 0 || index >= static_cast<int>(table->size())) return 0;
    const int full = (*table)[index];
    return firstTime ? full : full / 2;
}

void CompleteMissionAnimatedScore::WorkOutReward() {
    // Guards the coins: a second pass would add the same total again.
    if (banked_) return;
    banked_ = true;

    StoredSettings& prefs = Prefs();
    const int gameStates = prefs.GetInt(keys::GameStates);
    // Zero marks the tutorial. That branch leaves the counter at zero, which GameStat::ShowAds
    // still checks shortly after the panel opens.
    if (gameStates != 0) {
        prefs.SetInt(keys::GameStates, SaturatingAdd(gameStates, 1));
        const int mode = missionlinks::CurrentGameMode();
        if (mode != missionlinks::kZombieMode) {  // zombie mode pays through its own results
            // CompleteFun raises this flag when the win advanced the mode's progress; a scene
            // without GameStat pays as a replay.
            const bool firstTime = GameStat::instance && GameStat::instance->playingLevelFirstTime;
            const keys::Key selected = keys::SelectedKey(mode);
            Reward1 = MissionReward(mode, selected ? prefs.GetInt(selected) : -1, firstTime);
        }
    } else {
        // The first-run tutorial: a fixed welcome reward, and the menu opens on its main panel.
        missionlinks::OpenMenuOnMainPanel();
        Reward1 = kTutorialReward;
    }

    Reward2 = prefs.GetInt(keys::body_shot_score);
    Reward3 = prefs.GetInt(keys::head_shot_score);
    // A first win at campaign index 4 with bonuses of 50 and 100 gives 600 + 50 + 100 = 750; a
    // replay gives 300 + 150 = 450. Saturating sums keep huge values from overflowing.
    TotalReward = SaturatingAdd(SaturatingAdd(Reward1, Reward2), Reward3);

    Show(MissionRewardText, Reward1);
    Show(EnemiesKilledReward, Reward2);
    Show(HeadshotText, Reward3);
    Show(TotalText, TotalReward);
    // Only the offer's wording is set here; the doubled amount is not paid.
    if (doubleRewardCashText)
        doubleRewardCashText->SetText("WATCH AD TO GET " + std::to_string(SaturatingMul(2, TotalReward)) + " COINS");

    prefs.SetInt(keys::bc_coins, SaturatingAdd(prefs.GetInt(keys::bc_coins), TotalReward));
    if (UIManager::instance) UIManager::instance->UpdateCoinsTxts();

    // The other three rows wait for Animation1 and its chain.
    RevealRow(MissionRewardText);
}

void CompleteMissionAnimatedScore::SoundStop() {
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->PauseAllSounds();
}

void CompleteMissionAnimatedScore::Animation1() {
    RevealRow(EnemiesKilledReward);
    // Invoke takes the step by name, so the string has to match the one registered in Reflect.
    Invoke("Animation2", 0.5f);
}

void CompleteMissionAnimatedScore::Animation2() {
    RevealRow(HeadshotText);
    Invoke("Animation3", 0.5f);
}

void CompleteMissionAnimatedScore::Animation3() { RevealRow(TotalText); }

}  // namespace sniper
