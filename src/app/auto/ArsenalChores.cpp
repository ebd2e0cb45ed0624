/*
 * Every Step makes at most one tap: the daily reward is tried first, and the gun upgrade only when
 * that found nothing to tap. Where a chore stands is read anew from the stored settings and the
 * panels on screen, so it carries on from whatever is showing. Between calls it keeps just the
 * menu of this visit, whether the strip was opened and whether a level was paid. Taps are queued
 * on the input rather than made at once, so the caller has to leave time before the next Step.
 */
#include "app/auto/ArsenalChores.h"

#include <optional>
#include <variant>

#include "app/auto/Buttons.h"
#include "arsenal/GunProperties.h"
#include "arsenal/GunUpgrades.h"
#include "core/GameStartTime.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/DailyReward.h"
#include "frontend/MainMenu.h"
#include "frontend/MyLevelSelection.h"
#include "frontend/RewardDay.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"

namespace sniper {

namespace {

using autoplay::ButtonRunning;
using autoplay::Shown;

int EquippedGun() { return Prefs().GetInt(keys::gun); }

}  // namespace

// A null button gives false, so callers can pass on what ButtonRunning found without checking it,
// and Step goes on to the next chore. The queued tap holds a Ref and is dropped if the button is
// gone by the time it runs.
bool ArsenalChores::TapNow(GameObject* button, const std::string& what) {
    if (!button) return false;
    Log("auto: menu: " + what);
    CurrentInput().Queue([ref = Ref<GameObject>(button)] {
        if (ref) Input::Tap(ref.get());
    });
    return true;
}

bool ArsenalChores::Step() {
    MainMenu* menu = MainMenu::instance.get();
    if (!menu) return false;
    // A different MainMenu object marks a new visit. Without clearing the flags here, the strip
    // would be opened in the first visit only.
    if (visit_.get() != menu) {
        visit_ = menu;
        rewardLooked_ = false;
        confirmed_ = false;
    }
    return ClaimDailyReward(*menu) || UpgradeForTheMission(*menu);
}

// --- the daily reward ---------------------------------------------------------------------

bool ArsenalChores::DailyRewardDue() {
    // Week and day both count from 1: were kDaysAWeek 7, 9 days since the first launch would give
    // week 2, day 3, and slots 1 to 3 would be checked.
    const int days = starttime::DaysSinceFirstLaunch();
    const int week = days / DailyReward::kDaysAWeek + 1;
    const int today = days % DailyReward::kDaysAWeek + 1;
    // A slot stores the number of the week it was claimed in, so last week's claims no longer
    // match and count as due without being cleared.
    for (int day = 1; day <= today; ++day)
        if (Prefs().GetInt(keys::Composed(keys::dailyRewardClaimed, day)) != week) return true;
    return false;
}

// Works through the open strip one tap a call: the reward panel is closed first, then a claimable
// slot is tapped, and the strip is closed once no slot can be.
bool ArsenalChores::ClaimDailyReward(MainMenu& menu) {
    DailyReward* strip = FindObjectOfType<DailyReward>(true);
    if (!strip) return false;
    GameObject* panel = strip->panel ? strip->panel.get() : strip->gameObject();
    if (Shown(panel)) {
        if (Shown(strip->rewardPanel.get()))
            return TapNow(ButtonRunning(strip->rewardPanel.get(), "CloseRewardPanel"), "take the daily reward");
        for (RewardDay* slot : strip->gameObject()->GetComponentsInChildren<RewardDay>()) {
            if (!slot->isClaimable || Shown(slot->claimed.get())) continue;
            Button* button = slot->gameObject()->GetComponent<Button>();
            if (button && button->IsClickable())
                return TapNow(slot->gameObject(), "claim the reward of day " + std::to_string(slot->dayNum));
        }
        return TapNow(ButtonRunning(panel, "ClosePanel"), "close the daily reward");
    }
    if (rewardLooked_ || !Shown(menu.mainMenuPanel.get()) || !DailyRewardDue()) return false;
    // Set before the tap and whatever comes of it. A due slot that cannot be claimed would
    // otherwise have the strip opened and closed again without end.
    rewardLooked_ = true;
    return TapNow(ButtonRunning(menu.mainMenuPanel.get(), "OpenPanel"), "open the daily reward");
}

// --- upgrading the gun for the next mission ----------------------------------------------------

bool ArsenalChores::NextMissionNeedsMorePower() {
    const MyLevelSelection* levels = MyLevelSelection::instance.get();
    if (!levels) return false;
    const int mode = mode_selection_script::game_mode_number;
    const std::vector<int>& table = mode == mode_selection_script::kArcade       ? levels->gunPowerArcade
                                    : mode == mode_selection_script::kBraveHeart ? levels->gunPowerBraveHeart
                                                                                 : levels->gunPowerCampaign;
    const keys::Key selected = keys::SelectedKey(mode);
    // A mode without a key for its selected mission gives -1, which the range check below turns
    // into "no upgrade needed", as it does an index past the table.
    const int index = selected ? Prefs().GetInt(selected) : -1;
    if (index < 0 || index >= static_cast<int>(table.size())) return false;
    const int gun = EquippedGun();
    const float damage = GunPropertiesRef::AtIndex(gun)->FeaturesAt(GunUpgrades::UpgradeLevel(gun)).damage;
    // The fraction of the damage is dropped before comparing: 54.9 counts as 54 and falls short of
    // a recommended 55, while exactly 55 is enough.
    return static_cast<int>(damage) < table[static_cast<std::size_t>(index)];
}

bool ArsenalChores::NextLevelAffordable() {
    const int gun = EquippedGun();
    const int level = GunUpgrades::UpgradeLevel(gun);
    const GunPropertiesRef props = GunPropertiesRef::AtIndex(gun);
    // Prices are indexed by the level they lead to: a gun at level 2 looks at entry 3. A price
    // table shorter than the top level also ends the upgrades.
    const auto next = static_cast<std::size_t>(level + 1);
    if (level >= GunUpgrades::kTopLevel || next >= props->upgradePrices.size()) return false;
    return static_cast<int>(props->upgradePrices[next].upgradeCoinsPrice) <= Prefs().GetInt(keys::bc_coins);
}

bool ArsenalChores::UpgradeForTheMission(MainMenu& menu) {
    GameObject* view = menu.gunUpgradation.get();
    GunUpgrades* screen = view ? view->GetComponent<GunUpgrades>() : nullptr;
    // An upgrade screen already open is finished first, even when no more power is needed, because
    // UpgradeScreen also taps the way back.
    if (screen && Shown(view)) return UpgradeScreen(menu, *screen);
    if (!Shown(menu.LevelSelection.get()) || !NextMissionNeedsMorePower() || !NextLevelAffordable()) return false;
    return TapNow(ButtonRunning(menu.LevelSelection.get(), "upgrade_from_levelselection"), "upgrade the gun for the mission");
}

// Buys one level over several calls: upgrade, then pay in the confirmation, then close that if it
// stays up. Need and coins are checked again before each further level, and Back is tapped when
// either fails.
bool ArsenalChores::UpgradeScreen(MainMenu& menu, GunUpgrades& screen) {
    GameObject* popUp = screen.pop_up_parent.get();
    // A confirmation that has gone ends the purchase, so the next one starts at paying and not at
    // closing.
    if (!Shown(screen.pop_up_upgrade_confirmation.get())) confirmed_ = false;
    if (Shown(screen.pop_up_upgrade_confirmation.get())) {
        // Paid and still up: the pop-up has to be closed by hand.
        if (confirmed_) {
            confirmed_ = false;
            return TapNow(ButtonRunning(popUp, "close_upgrade_popup"), "close the confirmation");
        }
        confirmed_ = true;
        return TapNow(ButtonRunning(popUp, "upgrade_confirm_using_bc_coins"), "pay for the next level");
    }
    if (NextMissionNeedsMorePower() && NextLevelAffordable())
        return TapNow(ButtonRunning(screen.gameObject(), "upgrage_the_gun", 0), "upgrade the gun");
    return TapNow(ButtonRunning(menu.top_bar.get(), "Back"), "back to play");
}

}  // namespace sniper
