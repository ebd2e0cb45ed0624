// The mission HUD's shop and rate prompt, as the mission scenes carry them.
#include <gtest/gtest.h>

#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "mission/UIManager.h"
#include "platform/os/OperatingSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// Runs against the real mission scenes. The parameter is the scene's name, so each test here is
// repeated for every scene listed at the end.
class HudPanelsTest : public test::GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The ads manager and a reachable network are in place before the scene opens, because the
        // shop test reads its video requests from the trace.
        Load("name: Ads\ncomponents: [ { _ads_manager: {} } ]\n");
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
        LoadScene(GetParam());
        Frames(2);
    }
    // False when the object is missing, has no button or refuses the click, so one check covers
    // both the path and whether the button can be pressed.
    bool Tap(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->GetComponent<Button>() && go->GetComponent<Button>()->Click();
    }
};

TEST_P(HudPanelsTest, TheTopBarOpensTheShopWhoseVideosAskForCoins) {
    ASSERT_TRUE(UIManager::instance);
    UIManager::instance->Shop_show();
    Frames(1);
    ASSERT_TRUE(Find("HUD/ShopPanel")->activeInHierarchy());
    // The shop opens on the coins page without a tab being pressed.
    EXPECT_TRUE(Find("HUD/ShopPanel/Pages/CoinsPage")->activeInHierarchy());
    EXPECT_TRUE(Tap("HUD/ShopPanel/Pages/CoinsPage/LargeVideo"));
    EXPECT_TRUE(Tap("HUD/ShopPanel/Tabs/KillsTab"));
    EXPECT_TRUE(Find("HUD/ShopPanel/Pages/KillsPage")->activeInHierarchy());
    EXPECT_FALSE(Find("HUD/ShopPanel/Pages/CoinsPage")->activeInHierarchy());
    EXPECT_TRUE(Tap("HUD/ShopPanel/Pages/KillsPage/SmallVideo"));
    std::vector<std::string> codes;
    for (const TraceEvent* e : trace.Find("ad", {{"kind", "rewarded"}})) codes.push_back(e->FieldText("code"));
    // Comparing the whole list checks the order and that nothing else was asked for: the large
    // coins video sends 10, then the small kills video sends 7.
    EXPECT_EQ(codes, (std::vector<std::string>{"10", "7"}));
}

TEST_P(HudPanelsTest, TheRatePromptTakesStarsAndRatesOnTheStore) {
    Find("HUD/RateUsPanel")->SetActive(true);
    EXPECT_TRUE(Tap("HUD/RateUsPanel/Stars/Star2"));
    // Pressing the second star lights it and leaves the third dark, so the rating stops at the
    // star pressed.
    EXPECT_TRUE(Find("HUD/RateUsPanel/Stars/Star2/White")->activeSelf());
    EXPECT_FALSE(Find("HUD/RateUsPanel/Stars/Star3/White")->activeSelf());
    EXPECT_TRUE(Tap("HUD/RateUsPanel/NoButton"));
    EXPECT_FALSE(Find("HUD/RateUsPanel")->activeSelf());

    Find("HUD/RateUsPanel")->SetActive(true);
    EXPECT_TRUE(Tap("HUD/RateUsPanel/Stars/Star5"));
    EXPECT_TRUE(Tap("HUD/RateUsPanel/RateButton"));
    EXPECT_EQ(Prefs().GetInt(keys::FirstRate), 2);
    // The trace is not cleared between the two visits, so the count of one also shows that
    // NoButton opened nothing.
    EXPECT_EQ(trace.Count("open"), 1u);
    EXPECT_FALSE(Find("HUD/RateUsPanel")->activeSelf());
}

/// The HUD as a mission opens with the stored layout `side` (the settings write it).
class MirroredHudTest : public test::GameFixture, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(MirroredHudTest, TheStoredLayoutPutsTheFireControlsOnItsSide) {
    const auto [scene, side] = GetParam();
    // Stored before the scene loads, since the HUD is to take its layout from the store as it
    // opens.
    engine.store().SetInt(keys::controlSide, side);
    LoadScene(scene);
    Frames(2);
    Find("HUD/ControllerPanel")->SetActive(true);  // the controls show as play starts
    // Gives the controls, switched on only now, time to take their places before the anchors are
    // read.
    Frames(2);
    const RectLayout* fire = Find("HUD/ControllerPanel/FireBtn")->GetComponent<RectLayout>();
    const RectLayout* mirrored = Find("HUD/ControllerPanel/MirroredPlaces/FireBtn")->GetComponent<RectLayout>();
    ASSERT_TRUE(fire && mirrored);
    // Both anchor corners have to match. With side 0 the same comparison must fail, so the test
    // also shows that the two places differ.
    const bool atMirroredPlace = fire->anchorMin == mirrored->anchorMin && fire->anchorMax == mirrored->anchorMax;
    EXPECT_EQ(atMirroredPlace, side == 1);
}

// Two scenes with two sides make four runs, so each scene is checked in both layouts.
INSTANTIATE_TEST_SUITE_P(Sides, MirroredHudTest,
                         ::testing::Combine(::testing::Values("MyLevels", "MyLevelsairport"), ::testing::Values(0, 1)));

INSTANTIATE_TEST_SUITE_P(MissionScenes, HudPanelsTest, ::testing::Values("MyLevels", "MyLevelsairport"));

}  // namespace
}  // namespace sniper
