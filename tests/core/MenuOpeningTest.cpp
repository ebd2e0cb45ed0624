/*
 * Checks which panel the menu opens on, what it sets up as it starts, and how the mode selection
 * hands control back to it. The opening depends on values that must be in place before the menu is
 * loaded: the menuPanel flag, the device tier, the stored keys and the time scale. Each test
 * therefore sets these first, then calls Menu(), which loads the scene and runs one frame. After
 * that the tests look at the panels, the store, the trace or the render settings.
 */
#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/camera/RenderSettings.h"

namespace sniper::test {
namespace {

// The menu with the panels the boot flow and the mode selection switch between.
const char* kMenu = R"Y(
name: Menu
components:
  - MainMenu:
      mainMenuPanel: Menu/Main
      mode_selection_panel: Menu/Modes
      LevelSelection: Menu/Levels
      loading_panel: Menu/Loading
children:
  - name: Main
  - name: Modes
    active: false
    components:
      - mode_selection_script: {}
  - name: Levels
    active: false
  - name: Loading
    active: false
)Y";

class MenuOpeningTest : public SpineFixture {
protected:
    // The device tier is a class-wide value that the base fixture does not reset. It is saved here
    // and put back in the destructor, so a tier set by one test does not reach the next.
    MenuOpeningTest() : tier_(_ads_manager::deviceCalliber) {}
    ~MenuOpeningTest() override { _ads_manager::deviceCalliber = tier_; }

    // The frame lets the menu finish starting before its instance is used. Anything the menu reads
    // while opening has to be set before this call.
    MainMenu& Menu() {
        Load(kMenu);
        Frames(1);
        return *MainMenu::instance;
    }
    bool Shown(const char* path) { return Find(path)->activeSelf(); }

private:
    DeviceCalliber tier_;
};

// The flag is used up by the opening: it is true before and false after, so a later opening goes
// to the level selection unless it is set again.
TEST_F(MenuOpeningTest, AfterTheSplashOrTheTutorialTheMenuOpensOnItsMainPanelOnce) {
    MainMenu::menuPanel = true;
    MainMenu& menu = Menu();
    EXPECT_TRUE(Shown("Menu/Main"));
    EXPECT_FALSE(Shown("Menu/Levels"));
    EXPECT_EQ(menu.currentPanel.get(), Find("Menu/Main"));
    EXPECT_FALSE(MainMenu::menuPanel);
}

// No flag is set here, because the fixture's constructor leaves it false for every test.
TEST_F(MenuOpeningTest, AfterANormalMissionTheMenuOpensOnTheLevelSelection) {
    MainMenu& menu = Menu();
    EXPECT_FALSE(Shown("Menu/Main"));
    EXPECT_TRUE(Shown("Menu/Levels"));
    EXPECT_EQ(menu.currentPanel.get(), Find("Menu/Levels"));
    EXPECT_FALSE(MainMenu::menuPanel);
}

TEST_F(MenuOpeningTest, TheMenuRunsAtNormalSpeedAndGivesTheFirstVolumes) {
    // A scale of 0 stands for a game left paused; the menu has to bring it back to 1 itself.
    engine.SetTimeScale(0.0f);
    Menu();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Prefs().GetInt(keys::sounds_firsttime), 1);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::music), 1.0f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::sound), 1.0f);
}

TEST_F(MenuOpeningTest, TheMenuAnnouncesItsEntryUntilTheCampaignHasBeenOpened) {
    Menu();
    EXPECT_EQ(trace.Count("analytics", {{"name", "Menu_enter"}}), 1u);
}

TEST_F(MenuOpeningTest, AfterTheCampaignWasOpenedTheMenuEntryIsNotAnnounced) {
    Prefs().SetInt(keys::camp_start_hand, 1);
    Menu();
    EXPECT_EQ(trace.Count("analytics", {{"name", "Menu_enter"}}), 0u);
}

struct ReflectionCase {
    DeviceCalliber tier;
    bool kept;
};

class MenuReflectionTest : public MenuOpeningTest, public ::testing::WithParamInterface<ReflectionCase> {};

TEST_P(MenuReflectionTest, OnlyAHighTierPhoneKeepsTheScenesReflection) {
    _ads_manager::deviceCalliber = GetParam().tier;
    // Set before the menu loads, so that the check after it shows whether opening the menu cleared
    // the name or kept it.
    RenderSettings::Current().customReflection = "menu_sky";
    Menu();
    EXPECT_EQ(RenderSettings::Current().customReflection, GetParam().kept ? "menu_sky" : "");
}

INSTANTIATE_TEST_SUITE_P(Tiers, MenuReflectionTest,
                         ::testing::Values(ReflectionCase{DeviceCalliber::lowDevice, false},
                                           ReflectionCase{DeviceCalliber::midDevice, false},
                                           ReflectionCase{DeviceCalliber::highDevice, true}));

TEST_F(MenuOpeningTest, PlayingACampaignFromTheModePanelSwitchesTheMenuToTheLevelSelection) {
    MainMenu::menuPanel = true;
    MainMenu& menu = Menu();
    // The Modes panel starts inactive, so it is opened before its script's instance is used below.
    // ChangePanel also closes Main, the panel that was current.
    menu.ChangePanel(Find("Menu/Modes"));
    EXPECT_FALSE(Shown("Menu/Main"));

    mode_selection_script::instance->open_campaign_mode_fun();
    EXPECT_FALSE(Shown("Menu/Modes"));
    EXPECT_TRUE(Shown("Menu/Levels"));
    EXPECT_EQ(menu.currentPanel.get(), Find("Menu/Levels"));
}

TEST_F(MenuOpeningTest, StartingZombieModeShowsTheMenusLoadingPanel) {
    MainMenu::menuPanel = true;
    MainMenu& menu = Menu();
    menu.ChangePanel(Find("Menu/Modes"));
    Prefs().SetInt(keys::level_complete, 10);

    // The loading panel belongs to the menu, not to the mode panel, so this covers the step from
    // one script to the other.
    mode_selection_script::instance->open_zombie_mode_fun();
    EXPECT_TRUE(Shown("Menu/Loading"));
}

}  // namespace
}  // namespace sniper::test
