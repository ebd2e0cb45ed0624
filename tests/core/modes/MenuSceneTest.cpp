/*
 * Drives the mode panel inside the loaded Menu Scene through its buttons, and reads the outcome
 * from texts, visible objects, the selected mode number, the active scene and the trace. The
 * fixture's helpers share the panel's root path, so tests name objects relative to it. OpenModes
 * has to run before a tap, because the scene loads with the panel hidden.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

constexpr const char* kModes = "Canvas/ModeSelection";

class MenuSceneModesTest : public GameFixture {
protected:
    // The mode number is static and outlives a test, so it is reset on both sides; otherwise a
    // mode picked in one test would be the starting value of the next.
    void SetUp() override { mode_selection_script::game_mode_number = 0; }
    void TearDown() override { mode_selection_script::game_mode_number = 0; }

    void OpenModes() {
        LoadScene("Menu Scene");
        // Load errors recorded in the trace are reported as non-fatal failures, so a broken scene
        // shows its own messages before the panel checks below.
        for (const auto* e : trace.Find("scene", {{"name", "Menu Scene"}}))
            if (e->Field("error")) ADD_FAILURE() << e->FieldText("error");
        Frames(1);
        GameObject* panel = Find(kModes);
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->activeSelf()) << "the menu brings the panel up";
        panel->SetActive(true);
        Frames(1);
    }
    // Yields false when the object or its Button is missing, so ASSERT_TRUE around a tap also
    // catches a wrong path.
    bool Tap(const std::string& path) {
        GameObject* go = Find(std::string(kModes) + "/" + path);
        return go && go->GetComponent<Button>() && go->GetComponent<Button>()->Click();
    }
    // Asks for visibility through the whole parent chain, so an object under a hidden panel counts
    // as off. The path must exist, since the result of Find is used directly.
    bool On(const std::string& path) { return Find(std::string(kModes) + "/" + path)->activeInHierarchy(); }
};

TEST_F(MenuSceneModesTest, TheMenuScenesModePanelShowsProgressAndLocksFromTheStore) {
    engine.store().SetInt(keys::level_complete, 17);
    // For the lock keys 1 means unlocked, hence the Brave Heart badge below, while arcade stays at
    // 0 and shows its locked look.
    engine.store().SetInt(keys::mode_brave_heart_lock, 1);
    engine.store().SetInt(keys::level_complete_arcade, 7);
    OpenModes();
    auto text = [&](const std::string& p) { return Find(std::string(kModes) + "/" + p)->GetComponent<Text>()->text(); };
    EXPECT_EQ(text("Panels/CampaignPanel/PercentText"), "50 % COMPLETED");
    EXPECT_EQ(text("Tabs/CampaignTab/SidePercent"), "50 % COMPLETED");
    EXPECT_EQ(text("Tabs/ArcadeTab/SidePercent"), "53 % COMPLETED");
    EXPECT_NEAR(Find(std::string(kModes) + "/Panels/ArcadePanel/BarBack/Bar")->GetComponent<Image>()->fillAmount(),
                0.54f, 0.01f);
    EXPECT_TRUE(On("Tabs/BraveHeartTab/Badge"));
    EXPECT_FALSE(On("Tabs/ArcadeTab/Badge"));
    EXPECT_TRUE(On("Tabs/ArcadeTab/Locked"));
    EXPECT_TRUE(On("Panels/CampaignPanel"));
}

TEST_F(MenuSceneModesTest, TappingTheTabsSwitchesPanelsAndALockedTabBringsUpTheLock) {
    OpenModes();
    ASSERT_TRUE(Tap("Tabs/ZombieTab"));
    EXPECT_TRUE(On("Panels/ZombiePanel"));
    EXPECT_FALSE(On("Panels/CampaignPanel"));
    EXPECT_TRUE(On("LockedAnim"));
    EXPECT_TRUE(On("Panels/ZombiePanel/VideoButton"));
    ASSERT_TRUE(Tap("Tabs/CampaignTab"));
    EXPECT_TRUE(On("Panels/CampaignPanel"));
    EXPECT_FALSE(On("LockedAnim"));
}

TEST_F(MenuSceneModesTest, TheLockedButtonOfAModeOnlyClicksAndItsUnlockedPlayButtonSelectsIt) {
    OpenModes();
    ASSERT_TRUE(Tap("Tabs/ArcadeTab"));
    ASSERT_TRUE(Tap("Panels/ArcadePanel/LockedButton"));
    EXPECT_EQ(mode_selection_script::game_mode_number, 0);

    engine.store().SetInt(keys::mode_arcade_lock, 1);
    ASSERT_TRUE(Tap("Tabs/ArcadeTab"));
    ASSERT_TRUE(Tap("Panels/ArcadePanel/Play"));
    EXPECT_EQ(mode_selection_script::game_mode_number, 1);
}

TEST_F(MenuSceneModesTest, TheZombiePlayButtonLoadsTheZombieSceneOnceItIsPlayable) {
    engine.store().SetInt(keys::level_complete, 10);
    OpenModes();
    ASSERT_TRUE(Tap("Tabs/ZombieTab"));
    // Past mission nine the locked button still covers the play button, and starts the mode.
    ASSERT_TRUE(Tap("Panels/ZombiePanel/LockedButton"));
    EXPECT_EQ(mode_selection_script::game_mode_number, 3);
    // Two seconds carries the clock past the 1.5 second delay between the press and the scene
    // load.
    Advance(2.0f);
    EXPECT_EQ(engine.scenes().activeSceneName(), mode_selection_script::kZombieScene);
}

TEST_F(MenuSceneModesTest, ThePromotionIconsOpenTheirLinks) {
    OpenModes();
    trace.Clear();
    ASSERT_TRUE(Tap("CrossPromo/Icon1"));
    EXPECT_EQ(trace.Count("open"), 1u);
}

}  // namespace
}  // namespace sniper::test
