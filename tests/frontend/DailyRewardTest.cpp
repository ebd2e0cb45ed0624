// The seven-day reward strip on a calendar set days after the first launch.
#include <gtest/gtest.h>

#include "core/GameStartTime.h"
#include "core/StoredKeys.h"
#include "frontend/RewardDay.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// Written in the form starttime::Parse reads, the same text the game keeps under GameStartTime.
constexpr const char* kFirstLaunch = "2026-03-01 09:00:00";
constexpr int kRewards[] = {10, 5, 5000, 500, 800, 8, 8000};  // week-1 amounts (gun slots: coins past the catalogue)

// Builds the whole strip as YAML, with seven slots that differ only in number and reward. The
// indentation is part of the structure, and references name an object by path, with a component
// after the hash sign.
std::string Strip() {
    std::string y = "name: Strip\ncomponents:\n  - DailyReward: { rewardPanel: Strip/Panel, rewardPanelText: Strip/Panel#Text, "
                    "GiveReward_panel_Img: Strip/Picture#Image, unlockedSprite: open, lockedSprite: locked }\nchildren:\n";
    for (int d = 1; d <= 7; ++d) {
        // The slot's full path, which its component uses to point at its own children.
        const std::string s = "Strip/Day" + std::to_string(d);
        y += "  - name: Day" + std::to_string(d) + "\n    components:\n      - Image: {}\n      - Button: {}\n"
             "      - Day" + std::to_string(d) + ": { reward: " + std::to_string(kRewards[d - 1]) + ", img: reward_" +
             std::to_string(d) + ", claimed: " + s + "/Claimed, TapToClaimText: " + s + "/Tap, txtData: " + s +
             "/Amount#Text, dayTxt: " + s + "/Day#Text }\n"
             "    children: [ { name: Picture, components: [ { Image: {} } ] }, { name: Claimed, active: false }, "
             "{ name: Tap, active: false }, { name: Amount, components: [ { Text: {} } ] }, "
             "{ name: Day, components: [ { Text: {} } ] } ]\n";
    }
    // The panel starts switched off so a test can see a claim open it.
    return y + "  - { name: Panel, active: false, components: [ { Text: {} } ] }\n"
               "  - { name: Picture, components: [ { Image: {} } ] }\n";
}

class DailyRewardTest : public test::GameFixture {
protected:
    /// Opens the strip `days` days (and a few hours) after the first launch.
    void OpenOnDay(int days) {
        // The stored launch and the clock are set before the strip is loaded, so its components
        // start with the day already settled.
        Prefs().SetString(keys::GameStartTime, kFirstLaunch);
        // The five extra hours keep the time off the exact day boundary. Day 10 is 14:00 on 11
        // March, which still counts as ten whole days.
        Time::SetNow(*starttime::Parse(kFirstLaunch) + days * 24 * 3600 + 5 * 3600);
        Load(Strip());
        Advance(0.2f);
    }
    std::string Slot(int d) { return "Strip/Day" + std::to_string(d); }
    RewardDay* Day(int d) { return Find(Slot(d))->GetComponent<RewardDay>(); }
    Button* ButtonOf(int d) { return Find(Slot(d))->GetComponent<Button>(); }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<Text>()->text(); }
    // A slot counts only when its flag and its tap hint agree, so a slot that shows one without
    // the other drops out of the list.
    std::vector<int> Claimable() {
        std::vector<int> out;
        for (int d = 1; d <= 7; ++d)
            if (Day(d)->isClaimable && Find(Slot(d) + "/Tap")->activeSelf()) out.push_back(d);
        return out;
    }
};

TEST_F(DailyRewardTest, OnTheFirstDayOnlyTheFirstSlotCanBeClaimed) {
    OpenOnDay(0);
    EXPECT_EQ(Claimable(), std::vector<int>{1});
    EXPECT_EQ(Find(Slot(1))->GetComponent<Image>()->sprite.name(), "open");
    EXPECT_EQ(Find(Slot(2))->GetComponent<Image>()->sprite.name(), "locked");
    EXPECT_EQ(TextOf(Slot(1) + "/Day"), "DAY 1");
    EXPECT_EQ(TextOf(Slot(1) + "/Amount"), "10 COUPONS");
    EXPECT_EQ(Find(Slot(1) + "/Picture")->GetComponent<Image>()->sprite.name(), "reward_1");
}

TEST_F(DailyRewardTest, OnDayTenTheFirstFourSlotsPayTheSecondWeeksAmounts) {
    OpenOnDay(10);
    // Ten days are one full week and three days, so the second week is running and slots 1 to 4
    // are due. The labels run from 8 to 14 and the amounts are doubled: 10 becomes 20 and 500
    // becomes 1000.
    EXPECT_EQ(Claimable(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(TextOf(Slot(1) + "/Day"), "DAY 8");
    EXPECT_EQ(TextOf(Slot(7) + "/Day"), "DAY 14");
    EXPECT_EQ(TextOf(Slot(1) + "/Amount"), "20 COUPONS");
    EXPECT_EQ(TextOf(Slot(4) + "/Amount"), "1000 BC");

    ASSERT_TRUE(ButtonOf(1)->Click());
    EXPECT_EQ(Prefs().GetInt(keys::coupon), 20);
    // The stored value is the number of the week claimed, not a plain yes, which is how a slot can
    // open again a week later.
    EXPECT_EQ(Prefs().GetInt(keys::Composed(keys::dailyRewardClaimed, 1)), 2);
    EXPECT_EQ(TextOf("Strip/Panel"), "YOU WERE REWARDED WITH 20 COUPONS");
    EXPECT_TRUE(Find("Strip/Panel")->activeSelf());
    EXPECT_TRUE(Find(Slot(1) + "/Claimed")->activeSelf());
    EXPECT_EQ(Find("Strip/Picture")->GetComponent<Image>()->sprite.name(), "reward_1");
    EXPECT_FALSE(ButtonOf(1)->Click());  // once a week
    // Calling Claim directly goes round the button, so the slot itself has to refuse a second
    // payment. The coupons stay at 20.
    Day(1)->Claim();
    EXPECT_EQ(Prefs().GetInt(keys::coupon), 20);

    // Slot 5 falls due on day 11, so pressing it on day 10 pays nothing.
    ButtonOf(5)->Click();  // not due yet
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 0);
}

TEST_F(DailyRewardTest, ASlotClaimedInTheFirstWeekCanBeClaimedAgainInTheSecond) {
    Prefs().SetInt(keys::Composed(keys::dailyRewardClaimed, 2), 1);
    // Day 9 is the third day of the second week, so slots 1 to 3 are due. Slot 2 was last claimed
    // in week 1 and is open again, while slot 3 already carries week 2.
    Prefs().SetInt(keys::Composed(keys::dailyRewardClaimed, 3), 2);
    OpenOnDay(9);
    EXPECT_EQ(Claimable(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Find(Slot(2) + "/Claimed")->activeSelf());
    EXPECT_TRUE(Find(Slot(3) + "/Claimed")->activeSelf());  // already taken this week
    ButtonOf(2)->Click();
    // The week-1 amount of 5, doubled for the second week.
    EXPECT_EQ(Prefs().GetInt(keys::kc_coins), 10);
}

TEST_F(DailyRewardTest, GunSlotsGiveTheWeeksGunAndCannotBePressedForAGunOwned) {
    // The player already owns the gun slot 3 gives in week 1. Slot 7's gun is not owned, so that
    // slot can be claimed below.
    Prefs().SetInt(keys::Composed(keys::gun, 16), 1);
    OpenOnDay(6);  // week 1, every slot due
    EXPECT_EQ(Day(3)->GunIndex(), 16);
    EXPECT_EQ(TextOf(Slot(3) + "/Amount"), "Raptor");
    EXPECT_FALSE(ButtonOf(3)->interactable);
    EXPECT_EQ(Day(7)->GunIndex(), 5);
    ASSERT_TRUE(ButtonOf(7)->Click());
    EXPECT_EQ(Prefs().GetInt(keys::Composed(keys::gun, 5)), 1);
    EXPECT_EQ(TextOf("Strip/Panel"), "YOU WERE REWARDED WITH Hunter X");
}

TEST_F(DailyRewardTest, PastTheLastGunAGunSlotPaysCoinsInstead) {
    // 86 days are twelve full weeks and two days, so slot 3 is the last one due. A gun slot moves
    // on one gun a week: slot 3 goes from 16 to 28, past the catalogue, and slot 7 from 5 to 17,
    // still inside it.
    OpenOnDay(7 * 12 + 2);  // week 13: slot 3 would be gun 28
    EXPECT_EQ(Day(3)->GunIndex(), -1);
    EXPECT_EQ(Day(7)->GunIndex(), 17);
    // The coin amount grows with the week like the other rewards: 5000 times 13 is 65000.
    EXPECT_EQ(TextOf(Slot(3) + "/Amount"), std::to_string(5000 * 13) + " BC");
    ASSERT_TRUE(ButtonOf(3)->Click());
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 5000 * 13);
}

TEST_F(DailyRewardTest, AClockSetBeforeTheFirstLaunchCountsAsItsFirstDay) {
    // A later start than now gives 0 and not a negative count. One second short of two days is
    // still one whole day.
    EXPECT_EQ(starttime::WholeDays(1000, 10), 0);
    EXPECT_EQ(starttime::WholeDays(0, 2 * 86400 - 1), 1);
    // The clock stands almost three days before the launch, and the strip opens as on day 0 with
    // only the first slot due.
    OpenOnDay(-3);
    EXPECT_EQ(Claimable(), std::vector<int>{1});
}

}  // namespace
}  // namespace sniper
