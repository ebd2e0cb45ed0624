/*
 * Drives the real menu scene with button taps, direct calls and stored values, then checks the
 * panels, texts, store entries and trace events that follow. Values the menu should start from go
 * into the store, the clock or the audio state first, because OpenMenu loads the scene and lets
 * half a second pass before it returns. Where a test counts what a press causes, it clears the
 * trace after opening, so that events from the opening itself don't mix in. The day counter suite
 * runs on the same fixture, with one parameter row per date.
 */
#include <algorithm>
#include <ctime>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/GameStartTime.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"

namespace sniper::test {
namespace {

constexpr const char* kMain = "Canvas/MainMenuPanel";
constexpr const char* kGuns = "Canvas/GunSelection";
constexpr const char* kModes = "Canvas/ModeSelection";
constexpr const char* kLevels = "Canvas/LevelSelection";
constexpr const char* kBack = "Canvas/TopBar/BackButton";

class MainMenuTest : public MenuFixture {
protected:
    // Runs before each test body, so a test can still overwrite single store entries before it
    // opens the menu.
    void SetUp() override { PastTheTutorial(); }
    void PressBack() {
        // Calls the handler directly instead of tapping the button at kBack, because that button
        // is hidden on the main panel, where back still has to work.
        Menu().Back();
        // The tenth of a second lets the panel change take effect before the test looks at it.
        Advance(0.1f);
    }
};

TEST_F(MainMenuTest, BackFromTheLevelSelectionWalksHomeAndTheThirdPressAsksForAnInterstitial) {
    OpenMenu(false);
    ASSERT_TRUE(Shown(kLevels));
    // Drops whatever the opening requested, so the counts below come from the presses alone.
    trace.Clear();

    PressBack();
    EXPECT_TRUE(Shown(kModes));
    EXPECT_FALSE(Shown(kLevels));
    PressBack();
    EXPECT_TRUE(Shown(kGuns));
    // Two presses, levels to modes and modes to guns, must leave the count at 0; the third, which
    // reaches the main panel, takes it to 1.
    EXPECT_EQ(Requests("interstitial"), 0u);
    PressBack();
    EXPECT_TRUE(Shown(kMain));
    EXPECT_EQ(Requests("interstitial"), 1u);
    EXPECT_TRUE(Menu().isUTMAdShownOnce);
}

TEST_F(MainMenuTest, BackOnTheMainMenuOpensTheQuitPanelWithoutCountingThePress) {
    OpenMenu(true);
    trace.Clear();
    // Three presses are as many as bring the interstitial on the way home from the levels. Here
    // each one only opens the quit panel, so the counter stays at 0 and no request follows.
    for (int press = 0; press < 3; ++press) {
        PressBack();
        EXPECT_TRUE(Shown("Canvas/QuitPanel"));
        EXPECT_EQ(Menu().backBtnCountForAd, 0);
        Menu().CloseQuit();
    }
    EXPECT_EQ(Requests("interstitial"), 0u);
    EXPECT_FALSE(Shown("Canvas/QuitPanel"));
    // The promotion on the quit panel is one of its pictures, and its link is that picture's.
    const auto& pictures = Menu().cross_promo_quit_imgs_Sprites;
    // Stops here when the list is empty, since the next line indexes into it.
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(Menu().cross_promo_quit_imgs->sprite.name(), pictures[Menu().counts].name());
    PressBack();
    ASSERT_TRUE(Tap("Canvas/QuitPanel/Promotion"));
    // The same index picks both the picture and its link. It is read again after the tap, so the
    // expected address belongs to the picture current at that moment.
    EXPECT_EQ(trace.Count("open", {{"address", Menu().quit_promo_links[Menu().counts]}}), 1u);
}

TEST_F(MainMenuTest, QuittingLeavesForTheQuitScene) {
    OpenMenu(true);
    PressBack();
    ASSERT_TRUE(Tap("Canvas/QuitPanel/YesButton"));
    // The change of scene is looked for in the trace only after two more frames have run.
    Frames(2);
    EXPECT_EQ(trace.Count("scene", {{"name", "QuitScene"}}), 1u);
}

struct DayCase {
    const char* name;
    int daysAgo;  // < 0: no start time stored
    const char* shown;
};

// Takes SetUp and the helpers from MainMenuTest. WithParamInterface adds only the parameter, since
// the fixture is a test class already.
class DayCounterTest : public MainMenuTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCounterTest, TheDayCounterCountsWholeDaysSinceTheFirstLaunchFromOne) {
    const DayCase& c = GetParam();
    // The calendar is set as the runner's --now sets it: the menu counts on the game's date,
    // not the machine's.
    const std::time_t firstLaunch = *starttime::Parse("2026-03-02 09:00:00");
    // With a negative value the key stays unset, so the menu meets a store that has no first
    // launch in it.
    if (c.daysAgo >= 0) Prefs().SetString(keys::GameStartTime, starttime::Format(firstLaunch));
    // The clock is set before the menu opens. For 10 days it stands 10 * 86400 + 3600 = 867600
    // seconds after the first launch: ten whole days and an hour, shown as "11" because the first
    // day counts as 1. A negative value is raised to 0, so that case runs an hour after the date
    // and expects "1".
    Time::SetNow(firstLaunch + std::max(c.daysAgo, 0) * 86400 + 3600);
    OpenMenu(true);
    EXPECT_EQ(TextOf("Canvas/TopBar/Day/Number"), c.shown);
}

// The last argument names each case after its row. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Days, DayCounterTest,
                         ::testing::Values(DayCase{"Today", 0, "1"}, DayCase{"TenDaysAgo", 10, "11"},
                                           DayCase{"NeverWritten", -1, "1"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainMenuTest, TheFirstVisitAfterTheTutorialShowsTheMenuPointersOnce) {
    OpenMenu(true);
    EXPECT_TRUE(Shown("Canvas/MainMenuPanel/PlayButton/TutorialHand"));
    EXPECT_EQ(Prefs().GetInt(keys::StartToGameplayTutorial), 1);
    EXPECT_GE(trace.Count("analytics", {{"name", "Menu_enter"}}), 1u);

    trace.Clear();
    // The second opening reuses the store of the first, where the entry is already 1, so the hand
    // must stay hidden.
    OpenMenu(true);
    EXPECT_FALSE(Shown("Canvas/MainMenuPanel/PlayButton/TutorialHand"));
}

TEST_F(MainMenuTest, TheTopBarShowsTheBalancesAndFollowsThePanel) {
    Prefs().SetInt(keys::bc_coins, 2500);
    Prefs().SetInt(keys::kc_coins, 15);
    Prefs().SetInt(keys::coupon, 2);
    OpenMenu(true);
    EXPECT_EQ(TextOf("Canvas/TopBar/Coins/Amount"), "2500");
    EXPECT_EQ(TextOf("Canvas/TopBar/Kills/Amount"), "15");
    EXPECT_EQ(TextOf("Canvas/TopBar/Coupons/Amount"), "2");
    EXPECT_TRUE(Shown("Canvas/TopBar/SettingsButton"));
    // Settings and shop take turns in the top bar: the main panel has settings and no shop, the
    // gun selection has shop and back but no settings.
    EXPECT_FALSE(Shown("Canvas/TopBar/ShopButton"));

    ASSERT_TRUE(Tap("Canvas/MainMenuPanel/PlayButton"));
    EXPECT_TRUE(Shown(kGuns));
    EXPECT_TRUE(Shown("Canvas/TopBar/ShopButton"));
    EXPECT_TRUE(Shown(kBack));
    EXPECT_FALSE(Shown("Canvas/TopBar/SettingsButton"));
}

TEST_F(MainMenuTest, SettingsAndShopOpenOverThePanelAndBackClosesThem) {
    OpenMenu(true);
    ASSERT_TRUE(Tap("Canvas/TopBar/SettingsButton"));
    EXPECT_TRUE(Shown("Canvas/SettingPanel"));
    EXPECT_TRUE(Shown(kBack));
    EXPECT_FALSE(Shown("Canvas/TopBar/ExitButton"));
    // With the settings open, back closes only them and leaves the main panel showing. The same
    // press without them would bring up the quit panel.
    ASSERT_TRUE(Tap(kBack));
    EXPECT_FALSE(Shown("Canvas/SettingPanel"));
    EXPECT_TRUE(Shown(kMain));
    EXPECT_TRUE(Shown("Canvas/TopBar/SettingsButton"));
    EXPECT_TRUE(Shown("Canvas/TopBar/ExitButton"));
    EXPECT_FALSE(Shown(kBack));

    ASSERT_TRUE(Tap("Canvas/MainMenuPanel/PlayButton"));
    ASSERT_TRUE(Tap("Canvas/TopBar/ShopButton"));
    EXPECT_TRUE(Shown("Canvas/ShopPanel"));
    EXPECT_FALSE(Shown("Canvas/TopBar/ShopButton"));
    ASSERT_TRUE(Tap(kBack));
    EXPECT_FALSE(Shown("Canvas/ShopPanel"));
    EXPECT_TRUE(Shown(kGuns)) << "closing the shop stays on the panel under it";
    EXPECT_TRUE(Shown("Canvas/TopBar/ShopButton"));
}

TEST_F(MainMenuTest, TheVolumeSlidersStartFromTheStoreAndStoreWhatTheyAreMovedTo) {
    Prefs().SetInt(keys::sounds_firsttime, 1);
    // Music and sound get different values, so a slider tied to the other one's key would show up
    // at once.
    Prefs().SetFloat(keys::music, 0.25f);
    Prefs().SetFloat(keys::sound, 0.5f);
    OpenMenu(true);
    auto* music = Find("Canvas/SettingPanel/Music/Slider")->GetComponent<Slider>();
    auto* sound = Find("Canvas/SettingPanel/Sound/Slider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(music->value(), 0.25f);
    EXPECT_FLOAT_EQ(sound->value(), 0.5f);
    // The listener follows the sound value, 0.5, and not the music value, 0.25.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);

    // Moving a slider must reach both the store and its own output: music goes to the MenuMusic
    // source, sound to the listener.
    music->SetValue(0.75f);
    sound->SetValue(0.1f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::music), 0.75f);
    EXPECT_FLOAT_EQ(Find("MainMenu/MenuMusic")->GetComponent<AudioSource>()->volume, 0.75f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::sound), 0.1f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.1f);
}

TEST_F(MainMenuTest, TheMenuHearsAgainAfterAMissionPausedTheSounds) {
    // The pause belongs to the listener class and not to an object of the scene, so the menu has
    // to lift it when it opens.
    AudioListener::SetPause(true);
    OpenMenu(false);
    EXPECT_FALSE(AudioListener::pause());
    trace.Clear();
    // No frame runs between this call and the check, so the click has to be in the trace by the
    // time the call returns.
    Menu().Back();
    EXPECT_GE(trace.Count("sound", {{"clip", "ui_click"}}), 1u) << "the back button is heard";
}

TEST_F(MainMenuTest, TheMenusVideosAskForTheirRewards) {
    OpenMenu(true);
    trace.Clear();
    ASSERT_TRUE(Tap("Canvas/MainMenuPanel/FreeCoinsButton"));
    Menu().ResessionADForCoins();
    // The add button only opens the coupon panel; the video is asked for by the watch button
    // inside it.
    ASSERT_TRUE(Tap("Canvas/TopBar/Coupons/AddButton"));
    EXPECT_TRUE(Shown("Canvas/CouponPanel"));
    ASSERT_TRUE(Tap("Canvas/CouponPanel/WatchButton"));
    // The three offers differ only in their code. One tied to a wrong code would leave one of
    // these counts at 0.
    EXPECT_EQ(Requests("rewarded", 1), 1u);
    EXPECT_EQ(Requests("rewarded", 15), 1u);
    EXPECT_EQ(Requests("rewarded", 6), 1u);
    EXPECT_EQ(Prefs().GetInt(keys::coupon), 0) << "nothing is granted before a video is watched";
}

TEST_F(MainMenuTest, AWatchedCouponVideoAddsACouponAndClosesItsPanel) {
    Prefs().SetInt(keys::coupon, 4);
    OpenMenu(true);
    // No video runs here; the two calls take the coupon round from open to close. The stored 4
    // becomes 5, and the label must follow without the scene being loaded again.
    Menu().coupon_open_panel_fun();
    Menu().coupon_close_panel_fun();
    EXPECT_EQ(Prefs().GetInt(keys::coupon), 5);
    EXPECT_EQ(TextOf("Canvas/TopBar/Coupons/Amount"), "5");
    EXPECT_FALSE(Shown("Canvas/CouponPanel"));
    EXPECT_EQ(trace.Count("analytics", {{"name", "coupon"}}), 1u);
}

TEST_F(MainMenuTest, ThePromoCodeMailIsEscapedWithSpacesAsPercentTwenty) {
    // A plus sign for a space, as in web forms, would reach a mail program as a literal plus. The
    // %0A runs are the line breaks of the body.
    EXPECT_EQ(MainMenu::PromoCodeMailLink("help@example.org"),
              "mailto:help@example.org?subject=Vantaro%3A%20Promo%20Code"
              "&body=Please%20give%20me%20promo%20code%0A%0A%0A%0A________%0A%0A%0A%0A________");
    OpenMenu(true);
    ASSERT_TRUE(Tap("Canvas/MainMenuPanel/PromoCodeButton"));
    // The expected address comes from the function checked above, so this line tests the button
    // and the address it passes on.
    EXPECT_EQ(trace.Count("open", {{"address", MainMenu::PromoCodeMailLink(Menu().supportEmail)}}), 1u);
}

TEST_F(MainMenuTest, TheMakersPagesOpenFromTheSceneAddresses) {
    OpenMenu(true);
    ASSERT_FALSE(Menu().privacyPolicyLink.empty());
    for (const char* button : {"MoreGamesButton", "WebsiteButton", "PrivacyButton"})
        ASSERT_TRUE(Tap(std::string(kMain) + "/" + button));
    // Each count must be exactly 1, which also needs the three addresses to differ: two buttons
    // sharing one would give 2.
    EXPECT_EQ(trace.Count("open", {{"address", Menu().moreGamesLink}}), 1u);
    EXPECT_EQ(trace.Count("open", {{"address", Menu().websiteLink}}), 1u);
    EXPECT_EQ(trace.Count("open", {{"address", Menu().privacyPolicyLink}}), 1u);
}

}  // namespace
}  // namespace sniper::test
