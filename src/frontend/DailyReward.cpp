/*
 * Awake derives the day and week numbers and fills the confirmation text; the other methods show
 * and hide the panel and its confirmation.
 */
#include "frontend/DailyReward.h"

#include "core/GameStartTime.h"
#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

SNIPER_COMPONENT(sniper::DailyReward)

namespace sniper {

void DailyReward::Awake() {
    daysPassed = starttime::DaysSinceFirstLaunch();
    // Integer division: days 0 to 6 are week 1, and day 7 starts week 2.
    weekNum = daysPassed / kDaysAWeek + 1;
    if (rewardPanelText) rewardPanelText->SetText(std::to_string(daysPassed + 1));
    Log("Starting Date: " + Prefs().GetString(keys::GameStartTime) + " Days Passed: " + std::to_string(daysPassed) +
        " weekNum " + std::to_string(weekNum));
}

GameObject* DailyReward::Panel() { return panel ? panel.get() : gameObject(); }

void DailyReward::OpenPanel() { Panel()->SetActive(true); }

void DailyReward::ClosePanel() {
    // Hidden separately, so the confirmation is not still switched on when the panel opens again.
    CloseRewardPanel();
    Panel()->SetActive(false);
}

void DailyReward::CloseRewardPanel() {
    if (rewardPanel) rewardPanel->SetActive(false);
}

}  // namespace sniper
