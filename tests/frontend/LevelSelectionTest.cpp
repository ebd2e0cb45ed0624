/*
 * Drives the menu's mission selection with stored progress, taps and simulated time, and checks
 * what it shows, stores and traces. Tests write their preferences before OpenLevels, because
 * locks, prompts and the first selection are worked out as the menu opens. Mission numbers in
 * paths count from 1 while stored progress and selection count from 0, so a level_complete of 3
 * selects mission 4. The mode number and isShowAd are static, so they belong to no single menu and
 * outlast a reopening within a test.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "ads/_ads_manager.h"
#include "arsenal/GlobalManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/ScrollRect.h"

namespace sniper::test {
namespace {

constexpr const char* kLevels = "Canvas/LevelSelection";

// The path of a mission's button, with the mode's list name and a number from 1.
// Mission("Campaign", 4) ends in CampaignList/Viewport/Content/Mission_4.
std::string Mission(const char* list, int number) {
    return std::string(kLevels) + "/" + list + "List/Viewport/Content/Mission_" + std::to_string(number);
}

class LevelSelectionTest : public MenuFixture {
protected:
    void SetUp() override { PastTheTutorial(); }
    MyLevelSelection& Levels() { return *MyLevelSelection::instance; }
    /// Back from a mission: the menu opens on the level selection of the current mode.
    void OpenLevels() {
        // Several tests call this more than once. The preferences stay as they are between the
        // calls, which is how a prompt meant to show once is tested.
        OpenMenu(false);
        ASSERT_TRUE(MyLevelSelection::instance);
    }
    // Returns whether the lock is shown, and on the way checks that the lock, the open mark and
    // the button agree. A mission that looks locked but can be pressed fails here, whatever the
    // caller expects.
    bool Locked(const char* list, int number) {
        Button* button = Find(Mission(list, number))->GetComponent<Button>();
        const bool lockShown = Find(Mission(list, number) + "/Lock")->activeSelf();
        EXPECT_EQ(lockShown, !button->interactable) << Mission(list, number);
        EXPECT_EQ(Find(Mission(list, number) + "/Open")->activeSelf(), button->interactable) << Mission(list, number);
        return lockShown;
    }
};

TEST_F(LevelSelectionTest, TheListsHoldEveryMissionOfTheirMode) {
    OpenLevels();
    EXPECT_EQ(Levels().Buttons_campain.size(), 35u);
    EXPECT_EQ(Levels().Buttons_Arcade.size(), 14u);
    EXPECT_EQ(Levels().Buttons_brave.size(), 7u);
    EXPECT_EQ(Levels().totalCampaignLevels, 35);
    EXPECT_EQ(Levels().Mission_Names_campain.size(), 35u);
    // One gun power for each mission of the mode, as the lists are read by the mission's index
    // from 0.
    EXPECT_EQ(Levels().gunPowerCampaign.size(), 35u);
    EXPECT_EQ(Levels().gunPowerArcade.size(), 14u);
    EXPECT_EQ(Levels().gunPowerBraveHeart.size(), 7u);
}

TEST_F(LevelSelectionTest, ANewPlayerHasOnlyTheFirstMissionOpenAndSelectedAndIsPointedToItOnce) {
    OpenLevels();
    EXPECT_FALSE(Locked("Campaign", 1));
    EXPECT_TRUE(Locked("Campaign", 2));
    EXPECT_TRUE(Locked("Campaign", 35));
    EXPECT_TRUE(Locked("Arcade", 2));
    // Index 0 is the first mission. No progress was stored, so the selection falls there by
    // itself.
    EXPECT_EQ(Prefs().GetInt(keys::level_num), 0);
    EXPECT_EQ(TextOf(std::string(kLevels) + "/Bottom/MissionName"), "CAMPAIGN MISSION 1");
    EXPECT_TRUE(Shown(std::string(kLevels) + "/Bottom/PlayButton/TutorialHand"));
    EXPECT_EQ(trace.Count("analytics", {{"name", "Campaign_select"}}), 1u);

    OpenLevels();
    EXPECT_FALSE(Shown(std::string(kLevels) + "/Bottom/PlayButton/TutorialHand"));
    // The trace still holds the first opening, so a count of one means the second opening reported
    // nothing.
    EXPECT_EQ(trace.Count("analytics", {{"name", "Campaign_select"}}), 1u);
}

TEST_F(LevelSelectionTest, BackFromAWinTheListOpensOnTheNextMissionAndALockedOneCannotBeStarted) {
    Prefs().SetInt(keys::level_complete, 3);
    // The state after winning mission 3: its index 2 is still selected and progress has moved on
    // to 3. Opening the menu moves the selection to mission 4, and mission 5 stays locked.
    Prefs().SetInt(keys::level_num, 2);
    OpenLevels();
    EXPECT_EQ(Prefs().GetInt(keys::level_num), 3);
    EXPECT_EQ(TextOf(std::string(kLevels) + "/Bottom/MissionName"), "CAMPAIGN MISSION 4");
    EXPECT_FALSE(Locked("Campaign", 4));
    EXPECT_TRUE(Locked("Campaign", 5));
    // The description panel sits on the selected mission.
    EXPECT_EQ(Find(std::string(kLevels) + "/CampaignList/Viewport/Content/Mission_4/Description"),
              Levels().description_panel_campain.get());

    // The refused tap has to leave the stored selection alone. A mission already won can be chosen
    // again, so tapping mission 2 stores index 1.
    EXPECT_FALSE(Tap(Mission("Campaign", 6)));
    EXPECT_EQ(Prefs().GetInt(keys::level_num), 3);
    ASSERT_TRUE(Tap(Mission("Campaign", 2)));
    EXPECT_EQ(Prefs().GetInt(keys::level_num), 1);
}

TEST_F(LevelSelectionTest, OnlyTheSelectedMissionGlows) {
    Prefs().SetInt(keys::level_complete, 3);
    OpenLevels();
    // Looks the animator up afresh each time. Both its enabled state and its work flag are
    // checked, since the two have to change together.
    auto glow = [&](int number) { return Find(Mission("Campaign", number) + "/Glow")->GetComponent<Animator>(); };
    EXPECT_TRUE(glow(4)->IsEnabled());
    EXPECT_TRUE(glow(4)->GetBool("work"));
    ASSERT_TRUE(Tap(Mission("Campaign", 2)));
    // Gives the change of selection time to reach the animators of the old and the new mission.
    Advance(0.3f);
    EXPECT_TRUE(glow(2)->IsEnabled());
    EXPECT_TRUE(glow(2)->GetBool("work"));
    EXPECT_FALSE(glow(4)->IsEnabled());
    EXPECT_FALSE(glow(4)->GetBool("work"));
    EXPECT_FALSE(glow(1)->IsEnabled());
}

TEST_F(LevelSelectionTest, TheRowScrollsToTheProgressMissionWithinItsEnds) {
    Prefs().SetInt(keys::level_complete, 0);
    OpenLevels();
    EXPECT_FLOAT_EQ(Levels().campaign_ScrollRect->horizontalNormalizedPosition(), 0.0f);
    Prefs().SetInt(keys::level_complete, 34);
    // Index 34 is the last of the 35 missions. The exact 0 and 1 at the two ends show that the row
    // does not scroll past them.
    OpenLevels();
    EXPECT_FLOAT_EQ(Levels().campaign_ScrollRect->horizontalNormalizedPosition(), 1.0f);
    // 17 is half way between the first index and the last. The bounds are loose because only a
    // place well away from both ends matters.
    Prefs().SetInt(keys::level_complete, 17);
    OpenLevels();
    const float middle = Levels().campaign_ScrollRect->horizontalNormalizedPosition();
    EXPECT_GT(middle, 0.3f);
    EXPECT_LT(middle, 0.7f);
}

TEST_F(LevelSelectionTest, BraveHeartIsAnnouncedOnceWhenTheCampaignPassesFourteen) {
    // A stored 14 is already enough here, unlike the arcade below, where a stored 28 is not.
    Prefs().SetInt(keys::level_complete, 14);
    OpenLevels();
    EXPECT_EQ(Prefs().GetInt(keys::mode_brave_heart_lock), 1);
    EXPECT_TRUE(Shown(std::string(kLevels) + "/UnlockPrompt"));
    EXPECT_EQ(TextOf(std::string(kLevels) + "/UnlockPrompt/Heading"), "BRAVE HEART MISSION UNLOCKED");
    // The same progress must not open the arcade, which has its own, later threshold.
    EXPECT_EQ(Prefs().GetInt(keys::mode_arcade_lock), 0);

    // The stored lock is now 1, so the same progress brings no second announcement.
    OpenLevels();
    EXPECT_FALSE(Shown(std::string(kLevels) + "/UnlockPrompt"));
}

TEST_F(LevelSelectionTest, ArcadeOpensOnceTheCampaignPassesTwentyEight) {
    // Brave Heart is marked as open beforehand. Otherwise its own announcement would show in the
    // same prompt and spoil the check that nothing is shown at 28.
    Prefs().SetInt(keys::mode_brave_heart_lock, 1);
    Prefs().SetInt(keys::level_complete, 28);
    OpenLevels();
    EXPECT_EQ(Prefs().GetInt(keys::mode_arcade_lock), 0) << "28 is not past 28";
    EXPECT_FALSE(Shown(std::string(kLevels) + "/UnlockPrompt"));

    Prefs().SetInt(keys::level_complete, 29);
    OpenLevels();
    EXPECT_EQ(Prefs().GetInt(keys::mode_arcade_lock), 1);
    EXPECT_TRUE(Shown(std::string(kLevels) + "/UnlockPrompt"));
    EXPECT_EQ(TextOf(std::string(kLevels) + "/UnlockPrompt/Heading"), "ARCADE MISSION UNLOCKED");
}

TEST_F(LevelSelectionTest, AFinishedArcadeIsKeptAtItsLastMissionAndItsPromptShowsOnce) {
    Prefs().SetInt(keys::mode_arcade_lock, 1);
    // The arcade has 14 missions with indexes 0 to 13, so 14 means that the last one has been won.
    // Opening the list brings it back to 13, which keeps a mission selected.
    Prefs().SetInt(keys::level_complete_arcade, 14);
    mode_selection_script::game_mode_number = mode_selection_script::kArcade;
    OpenLevels();
    EXPECT_EQ(Prefs().GetInt(keys::level_complete_arcade), 13);
    EXPECT_TRUE(Shown(std::string(kLevels) + "/ModeFinishedPrompt"));
    EXPECT_TRUE(Shown(std::string(kLevels) + "/ModeFinishedPrompt/ArcadeBadge"));
    EXPECT_FALSE(Shown(std::string(kLevels) + "/ModeFinishedPrompt/CampaignBadge"));
    EXPECT_TRUE(Shown(std::string(kLevels) + "/ArcadeList"));
    EXPECT_EQ(Prefs().GetInt(keys::level_num_arcade), 13);

    // Winning the last mission again stores 14 once more. It is brought back to 13 as before, but
    // the prompt stays away because AllLevel_Completed_arcade already marks it as shown.
    Prefs().SetInt(keys::level_complete_arcade, 14);
    OpenLevels();
    EXPECT_FALSE(Shown(std::string(kLevels) + "/ModeFinishedPrompt"));
    EXPECT_EQ(Prefs().GetInt(keys::level_complete_arcade), 13);
    EXPECT_EQ(Prefs().GetInt(keys::AllLevel_Completed_arcade), 2);
}

TEST_F(LevelSelectionTest, ACampaignRunPastItsEndComesBackToItsLastMission) {
    // Both values lie well past the end, not just one beyond it. The campaign comes back to index
    // 34 of 35 missions and Brave Heart to index 6 of 7.
    Prefs().SetInt(keys::level_complete, 40);
    Prefs().SetInt(keys::level_complete_brave, 9);
    OpenLevels();
    EXPECT_EQ(Prefs().GetInt(keys::level_complete), 34);
    EXPECT_EQ(Prefs().GetInt(keys::level_complete_brave), 6);
    // Two modes are finished at once and share one prompt, so either badge is accepted.
    EXPECT_TRUE(Shown(std::string(kLevels) + "/ModeFinishedPrompt/CampaignBadge") ||
                Shown(std::string(kLevels) + "/ModeFinishedPrompt/BraveHeartBadge"));
    EXPECT_EQ(Prefs().GetInt(keys::AllLevel_Completed_campain), 2);
}

TEST_F(LevelSelectionTest, AGunTooWeakForTheMissionBringsUpThePopUpWithBothPowers) {
    Prefs().SetInt(keys::level_complete, 34);
    OpenLevels();
    // Cut to a whole number because the pop-up and the power display are compared as whole
    // numbers.
    const int damage = static_cast<int>(GlobalManager::Instance()->mainGunFeatures.damage);
    const int required = Levels().gunPowerCampaign[34];
    // The case rests on the starting gun being too weak for the last mission. If the game's
    // figures change, the test stops here and not at a puzzling pop-up check.
    ASSERT_LT(damage, required);
    EXPECT_TRUE(Shown(std::string(kLevels) + "/WeakGunPopUp"));
    EXPECT_EQ(TextOf(std::string(kLevels) + "/WeakGunPopUp/Current"), std::to_string(damage));
    EXPECT_EQ(TextOf(std::string(kLevels) + "/WeakGunPopUp/Required"), std::to_string(required));
    EXPECT_EQ(TextOf(std::string(kLevels) + "/Bottom/Power/Required"), std::to_string(required));
    // Either of the two warning clips may be played, so their counts are added.
    EXPECT_GE(trace.Count("sound", {{"clip", "upgrade_guns_warning_1"}}) +
                  trace.Count("sound", {{"clip", "upgrade_guns_warning_2"}}),
              1u);

    trace.Clear();
    ASSERT_TRUE(Tap(std::string(kLevels) + "/WeakGunPopUp/CloseButton"));
    // The first mission stays open whatever the progress, so it can be tapped from the far end of
    // the campaign.
    ASSERT_TRUE(Tap(Mission("Campaign", 1)));
    EXPECT_FALSE(Shown(std::string(kLevels) + "/WeakGunPopUp")) << "the first mission asks for no more than the gun has";
}

// The same start as the test before, but the pop-up is not closed by hand, so the new selection
// itself has to take it away.
TEST_F(LevelSelectionTest, AWarningLeftUpGoesOnceTheSelectedMissionAsksForNoMoreThanTheGunHas) {
    Prefs().SetInt(keys::level_complete, 34);
    OpenLevels();
    ASSERT_TRUE(Shown(std::string(kLevels) + "/WeakGunPopUp"));
    ASSERT_TRUE(Tap(Mission("Campaign", 1)));  // the warning was not closed
    EXPECT_FALSE(Shown(std::string(kLevels) + "/WeakGunPopUp"));
}

// The panel beside the selected mission carries its mode's statement of that mission.
TEST_F(LevelSelectionTest, TheDescriptionBesideTheSelectedMissionTellsItsHeadingAndStatement) {
    // Gives a marker text when the panel, the child or its text is absent, so a failed check
    // prints a readable difference and does not follow a null pointer.
    auto description = [&](const Ref<GameObject>& panel, const char* child) {
        Transform* t = panel ? panel->transform()->Find(child) : nullptr;
        Text* text = t ? t->gameObject()->GetComponent<Text>() : nullptr;
        return text ? text->text() : std::string("(none)");
    };
    // Index 5 is mission 6, and the heading shows the number counted from 1.
    Prefs().SetInt(keys::level_complete, 5);
    OpenLevels();
    EXPECT_EQ(description(Levels().description_panel_campain, "Heading"), "LEVEL 6");
    EXPECT_EQ(description(Levels().description_panel_campain, "Statement"),
              "They are the trained vultures equipped with modern technology who will spread chaos. Eliminate them.");
    ASSERT_TRUE(Tap(Mission("Campaign", 2)));
    // Waits for the panel to move to the newly selected mission and take its text.
    Advance(0.5f);
    EXPECT_EQ(description(Levels().description_panel_campain, "Heading"), "LEVEL 2");
    EXPECT_EQ(description(Levels().description_panel_campain, "Statement"), "He's monitoring the government agents. Kill him.");

    // The arcade list opened from the mode selection: its first selection is the progress.
    Prefs().SetInt(keys::mode_arcade_lock, 1);
    // Written while the menu is already open, so the arcade list has to read its progress when it
    // is opened and not when the menu starts. Index 3 gives the heading LEVEL 4.
    Prefs().SetInt(keys::level_complete_arcade, 3);
    ASSERT_TRUE(Tap(std::string(kLevels) + "/ModeButtons/ArcadeButton"));
    ASSERT_TRUE(Tap("Canvas/ModeSelection/Panels/ArcadePanel/Play"));
    Advance(0.5f);
    EXPECT_EQ(Prefs().GetInt(keys::level_num_arcade), 3);
    EXPECT_EQ(description(Levels().description_panel_arcade, "Heading"), "LEVEL 4");
    EXPECT_EQ(description(Levels().description_panel_arcade, "Statement"), "Kill the man with rifle");
}

// The three gun lists in their order of precedence, and the gun index expected for mission number
// 3.
struct GunListCase {
    const char* name;
    std::vector<int> sniper, assault, lmg;
    int equipped;  // the stored gun index the mission goes out with
};

class MissionGunTest : public LevelSelectionTest, public ::testing::WithParamInterface<GunListCase> {};

TEST_P(MissionGunTest, ACampaignMissionGoesOutWithTheGunOfTheFirstListThatNamesIt) {
    Prefs().SetInt(keys::level_complete, 5);
    Prefs().SetInt(keys::gun, 0);
    // The player's chosen sniper gun is index 0, which is what the sniper list should lead to.
    Prefs().SetInt(keys::Sniper, 0);
    OpenLevels();
    // The lists are replaced on the open menu, after it has started, so the next Level_number call
    // works from these.
    Levels().sniperLevels = GetParam().sniper;
    Levels().assaultLevels = GetParam().assault;
    Levels().lmgLevels = GetParam().lmg;
    // A value that no list leads to. It survives only if the call leaves the gun as it was.
    Levels().finalGunIndex = 99;
    Levels().Level_number(3);
    EXPECT_EQ(Levels().finalGunIndex, GetParam().equipped);
}

// In the first case sniper and assault both name mission 3 and the sniper gun 0 wins. In the
// second assault comes before lmg and gives 15. Lmg alone gives 27, and with no list naming the
// mission 99 stays.
INSTANTIATE_TEST_SUITE_P(Lists, MissionGunTest,
                         ::testing::Values(GunListCase{"SniperAndAssault", {3}, {3}, {}, 0},
                                           GunListCase{"AssaultOnly", {}, {3, 4}, {3}, 15},
                                           GunListCase{"LmgOnly", {1}, {}, {3}, 27},
                                           GunListCase{"NoneKeepsTheLastChoice", {1}, {2}, {}, 99}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LevelSelectionTest, PlayTakesTheChosenGunIntoTheModesMissionScene) {
    Prefs().SetInt(keys::level_complete, 2);
    Prefs().SetInt("gun1", 1);
    // The chosen sniper gun, index 1. Pressing play has to write it to the equipped gun and load
    // its properties.
    Prefs().SetInt(keys::Sniper, 1);
    OpenLevels();
    ASSERT_TRUE(Tap(std::string(kLevels) + "/Bottom/PlayButton"));
    EXPECT_EQ(Prefs().GetInt(keys::gun), 1);
    EXPECT_EQ(GlobalManager::Instance()->mainGunProperties->gunIndex, 1);
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
    // The scene loads between 1.4 and 1.6 seconds after the press, with the loading panel up
    // meanwhile. Checking both sides catches a load that comes too early as well as one that never
    // comes.
    Advance(1.4f);
    EXPECT_EQ(trace.Count("scene", {{"name", "MyLevels"}}), 0u);
    Advance(0.2f);
    EXPECT_EQ(trace.Count("scene", {{"name", "MyLevels"}}), 1u);
}

TEST_F(LevelSelectionTest, BraveHeartMissionsPlayAtTheAirport) {
    Prefs().SetInt(keys::mode_brave_heart_lock, 1);
    // Set before the menu opens, because the mode decides which list is shown and which scene play
    // leads to.
    mode_selection_script::game_mode_number = mode_selection_script::kBraveHeart;
    OpenLevels();
    EXPECT_TRUE(Shown(std::string(kLevels) + "/BraveHeartList"));
    ASSERT_TRUE(Tap(std::string(kLevels) + "/Bottom/PlayButton"));
    Advance(1.6f);
    EXPECT_EQ(trace.Count("scene", {{"name", "MyLevelsairport"}}), 1u);
}

TEST_F(LevelSelectionTest, AReturningPlayersFirstPlayOfTheRunAsksForOneInterstitial) {
    Prefs().SetInt(keys::isResession, 1);
    Prefs().SetInt(keys::level_complete, 2);
    OpenLevels();
    // The request depends on a mission after the first being selected, so the test makes sure of
    // that before pressing play.
    ASSERT_GT(Prefs().GetInt(keys::level_num), 0);
    Levels().game_play_1();
    EXPECT_EQ(Requests("interstitial"), 1u);
    EXPECT_FALSE(MyLevelSelection::isShowAd);

    // Clearing the trace makes the next count cover the second play alone. Reopening the menu does
    // not bring isShowAd back, so no second request follows.
    trace.Clear();
    OpenLevels();
    Levels().game_play_1();
    EXPECT_EQ(Requests("interstitial"), 0u) << "once per run";
}

TEST_F(LevelSelectionTest, APlayAfterASkippedCompletionInterstitialAsksForOne) {
    Prefs().SetInt(keys::level_complete, 2);
    // The two flags describe an interstitial that was due at a completion and not shown.
    // isResession is not set here, so the request has to come from these flags.
    Load("name: Ads\ncomponents:\n  - _ads_manager: { isCompleteInterstitialAdCanShow: false, isCompleteInterstitialAdShown: false }\n");
    OpenLevels();
    Levels().game_play_1();
    EXPECT_EQ(Requests("interstitial"), 1u);
}

TEST_F(LevelSelectionTest, TheFirstMissionNeverAsksForAnInterstitial) {
    Prefs().SetInt(keys::isResession, 1);
    OpenLevels();
    Levels().game_play_1();
    EXPECT_EQ(Requests("interstitial"), 0u);
    // With no progress stored, index 0 is selected and play asks for nothing. isShowAd is still
    // true, so the run's one request has not been used up.
    EXPECT_TRUE(MyLevelSelection::isShowAd);
}

TEST_F(LevelSelectionTest, TheModeButtonsOpenTheirTabOfTheModeSelection) {
    // The arcade is opened beforehand, so its button is tested as a way into its tab and not as a
    // locked mode.
    Prefs().SetInt(keys::mode_arcade_lock, 1);
    OpenLevels();
    ASSERT_TRUE(Tap(std::string(kLevels) + "/ModeButtons/ArcadeButton"));
    EXPECT_FALSE(Shown(kLevels));
    EXPECT_TRUE(Shown("Canvas/ModeSelection/Panels/ArcadePanel"));
    EXPECT_FALSE(Shown("Canvas/ModeSelection/Panels/CampaignPanel"));
    // Back follows the menu's fixed order and not the way the player came, so it does not return
    // to the level selection.
    Menu().Back();
    EXPECT_TRUE(Shown("Canvas/GunSelection")) << "back from the mode selection goes to the guns";
}

}  // namespace
}  // namespace sniper::test
