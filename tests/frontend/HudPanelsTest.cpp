// The mission HUD's shop and rate prompt, as the mission scenes carry them.
#include <gtest/gtest.h>

#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "mission/UIManager.h"
#include "platform/os/OperatingSystem.h"
#include "platform/ui/Button.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

class HudPanelsTest : public test::GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Load("name: Ads\ncomponents: [ { _ads_manager: {} } ]\n");
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
        LoadScene(GetParam());
        Frames(2);
    }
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
    EXPECT_TRUE(Find("HUD/ShopPanel/Pages/CoinsPage")->activeInHierarchy());
    EXPECT_TRUE(Tap("HUD/ShopPanel/Pages/CoinsPage/LargeVideo"));
    EXPECT_TRUE(Tap("HUD/ShopPanel/Tabs/KillsTab"));
    EXPECT_TRUE(Find("HUD/ShopPanel/Pages/KillsPage")->activeInHierarchy());
    EXPECT_FALSE(Find("HUD/ShopPanel/Pages/CoinsPage")->activeInHierarchy());
    EXPECT_TRUE(Tap("HUD/ShopPanel/Pages/KillsPage/SmallVideo"));
    std::vector<std::string> codes;
    for (const TraceEvent* e : trace.Find("ad", {{"kind", "rewarded"}})) codes.push_back(e->FieldText("code"));
    EXPECT_EQ(codes, (std::vector<std::string>{"10", "7"}));
}

TEST_P(HudPanelsTest, TheRatePromptTakesStarsAndRatesOnTheStore) {
    Find("HUD/RateUsPanel")->SetActive(true);
    EXPECT_TRUE(Tap("HUD/RateUsPanel/Stars/Star2"));
    EXPECT_TRUE(Find("HUD/RateUsPanel/Stars/Star2/White")->activeSelf());
    EXPECT_FALSE(Find("HUD/RateUsPanel/Stars/Star3/White")->activeSelf());
    EXPECT_TRUE(Tap("HUD/RateUsPanel/NoButton"));
    EXPECT_FALSE(Find("HUD/RateUsPanel")->activeSelf());

    Find("HUD/RateUsPanel")->SetActive(true);
    EXPECT_TRUE(Tap("HUD/RateUsPanel/Stars/Star5"));
    EXPECT_TRUE(Tap("HUD/RateUsPanel/RateButton"));
    EXPECT_EQ(Prefs().GetInt(keys::FirstRate), 2);
    EXPECT_EQ(trace.Count("open"), 1u);
    EXPECT_FALSE(Find("HUD/RateUsPanel")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(MissionScenes, HudPanelsTest, ::testing::Values("MyLevels", "MyLevelsairport"));

}  // namespace
}  // namespace sniper
