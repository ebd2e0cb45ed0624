#pragma once
// The menu's daily-reward panel: a strip of seven day slots (its children, RewardDay).
// Days count from the first launch ("GameStartTime") on the platform's calendar, in weeks
// of seven days; in each week today's slot and every earlier slot of the week can be
// claimed once, and each new week pays more (the amounts grow with the week number).

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class DailyReward : public Component {
public:
    static constexpr int kDaysAWeek = 7;

    int daysPassed = 0;  ///< whole days since the first launch
    int weekNum = 1;     ///< the week of the strip, 1-based
    Ref<GameObject> rewardPanel;      ///< the reward confirmation
    Ref<Text> rewardPanelText;
    Ref<Image> GiveReward_panel_Img;  ///< the confirmation's picture
    SpriteRef unlockedSprite, lockedSprite;  ///< faces of claimable and locked slots
    Ref<GameObject> panel;            ///< the panel the strip sits on (opened from the menu); the strip itself when unset

    /// The menu's daily-reward button: shows the panel.
    void OpenPanel();
    /// The panel's close button: hides it with its confirmation.
    void ClosePanel();
    /// The confirmation's button: hides the confirmation.
    void CloseRewardPanel();

    /// Counts the days and the week; the confirmation text shows the running day number.
    void Awake() override;

    static void Reflect(ClassBuilder<DailyReward>& c) {
        c.Field("daysPassed", &DailyReward::daysPassed)
            .Field("weekNum", &DailyReward::weekNum)
            .Field("rewardPanel", &DailyReward::rewardPanel)
            .Field("rewardPanelText", &DailyReward::rewardPanelText)
            .Field("GiveReward_panel_Img", &DailyReward::GiveReward_panel_Img)
            .Field("unlockedSprite", &DailyReward::unlockedSprite)
            .Field("lockedSprite", &DailyReward::lockedSprite)
            .Field("panel", &DailyReward::panel)
            .Method("OpenPanel", &DailyReward::OpenPanel)
            .Method("ClosePanel", &DailyReward::ClosePanel)
            .Method("CloseRewardPanel", &DailyReward::CloseRewardPanel);
    }

private:
    GameObject* Panel();
};

}  // namespace sniper
