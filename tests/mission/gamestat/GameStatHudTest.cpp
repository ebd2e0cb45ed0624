// The referee and the mission HUD together: the panels it brings up, the canvas order and
// the coins button, and the HUD's failure record blocking a win. The HUD is loaded by its
// class name, so these run once the HUD component is part of the build.

#include <gtest/gtest.h>

#include "../../core/SpineFixture.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace sniper::test {
namespace {

// The UIManager entries are paths from the root, so renaming TestHUD or a child means changing
// them and the paths in the tests. The starting states matter too: Controller and Shop are active
// so that hiding them shows, while Complete, its Buttons, Fail and TopBar are inactive so that
// bringing them up shows.
const char* kHud = R"Y(
name: TestHUD
components:
  - Canvas: { sortingOrder: 1 }
  - UIManager:
      controllerPanel: TestHUD/Controller
      completePanel: TestHUD/Complete
      completePanelButons: TestHUD/Complete/Buttons
      failPanel: TestHUD/Fail
      topBar: TestHUD/TopBar
      moneyButton: TestHUD/TopBar/Money
      shopPanel: TestHUD/Shop
children:
  - name: Controller
  - name: Complete
    active: false
    children:
      - name: Buttons
        active: false
  - name: Fail
    active: false
  - name: TopBar
    active: false
    children:
      - name: Money
        components:
          - Button: {}
  - name: Shop
)Y";

class GameStatHudTest : public SpineFixture {
protected:
    // The settings go in before the scene loads, so the referee starts past the tutorial. The one
    // frame lets scene and HUD start before a test calls the referee.
    void SetUp() override {
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::level_tutorial_comp_check, 1);
        Prefs().SetInt(keys::GameStates, 4);
        LoadScene("MyLevels");
        hud = Load(kHud);
        ASSERT_NE(hud, nullptr);
        Frames(1);
        ASSERT_TRUE(GameStat::instance);
    }
    bool Active(const char* path) { return Find(path)->activeSelf(); }
    GameObject* hud = nullptr;
};

TEST_F(GameStatHudTest, AWinBringsUpTheCompletePanelAndLaterItsButtons) {
    GameStat::instance->CompleteFun();
    EXPECT_FALSE(Active("TestHUD/Controller"));
    // The checks at 0.9 s and 1.1 s bracket the panel's one-second delay, while the controls must
    // be gone before any time passes.
    Advance(0.9f);
    EXPECT_FALSE(Active("TestHUD/Complete"));
    Advance(0.2f);
    EXPECT_TRUE(Active("TestHUD/Complete"));
    EXPECT_EQ(hud->GetComponent<Canvas>()->sortingOrder, GameStat::kResultsSortingOrder);
    EXPECT_TRUE(Find("TestHUD/TopBar/Money")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(Active("TestHUD/Complete/Buttons"));
    // This reaches 7.1 s after the win, just past the one second to the panel plus six more to its
    // buttons.
    Advance(6.0f);
    EXPECT_TRUE(Active("TestHUD/Complete/Buttons"));
    EXPECT_TRUE(Active("TestHUD/TopBar"));
}

TEST_F(GameStatHudTest, AWinPutsAwayTheGunViewTheFailPanelAndTheControlsAtOnce) {
    GameObject* gunView = Load("name: TestGunView\n");
    GameStat::instance->GunView = gunView;
    // Fail is inactive in the layout, so it is switched on by hand to give the win something to
    // hide. No frame runs between CompleteFun and the checks, so all three must go within the
    // call.
    Find("TestHUD/Fail")->SetActive(true);
    GameStat::instance->CompleteFun();
    EXPECT_FALSE(gunView->activeSelf());
    EXPECT_FALSE(Active("TestHUD/Fail"));
    EXPECT_FALSE(Active("TestHUD/Controller"));
}

TEST_F(GameStatHudTest, TheFailureTheHudShowedBlocksALaterWin) {
    GameStat::instance->MainFail();
    // The wait lets the HUD set its own isFailed before the win is tried. The two seconds after
    // CompleteFun outlast the panel's one-second delay, so a panel still hidden was blocked and is
    // not merely late.
    Advance(1.5f);
    EXPECT_TRUE(hud->GetComponent<UIManager>()->isFailed);
    EXPECT_EQ(hud->GetComponent<Canvas>()->sortingOrder, GameStat::kResultsSortingOrder);
    GameStat::instance->CompleteFun();
    Advance(2.0f);
    EXPECT_FALSE(GameStat::instance->isLevelWin);
    EXPECT_FALSE(Active("TestHUD/Complete"));
}

TEST_F(GameStatHudTest, ClosingTheShopHidesIt) {
    GameStat::instance->ShopCloseInGame();
    EXPECT_FALSE(Active("TestHUD/Shop"));
}

}  // namespace
}  // namespace sniper::test
