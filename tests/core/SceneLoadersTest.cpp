/*
 * Checks the build order and the components that move through it. Moving on goes by position in
 * the order, so the list is pinned first and later tests rely on its neighbours. The loader tests
 * enter a scene, add a small object with the component under test, and look at the active scene
 * after some time or a frame. The quit tests follow the way out, from the confirmation to the
 * request to close.
 */
#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "ads/_ads_manager.h"
#include "core/GameManager_Menu.h"

namespace sniper::test {
namespace {

class SceneLoadersTest : public SpineFixture {
protected:
    std::string Scene() { return engine.scenes().activeSceneName(); }
};

TEST_F(SceneLoadersTest, TheBuildOrderStartsWithTheSplashAndHoldsEverySceneLoadedByName) {
    EXPECT_EQ(engine.content().buildOrder(),
              (std::vector<std::string>{"Splash", "Menu Scene", "MyLevels", "MyLevelsairport",
                                        "AirportAbandonednight", "QuitScene"}));
}

TEST_F(SceneLoadersTest, EveryMissionSceneCarriesTheRefereeTheHudAndThePlayerRig) {
    for (const char* scene : {"MyLevels", "MyLevelsairport", "AirportAbandonednight"}) {
        LoadScene(scene);
        GameObject* referee = Find("GameStat");
        // Fatal, because the pointer is used on the next line; the scene name tells which pass of
        // the loop failed.
        ASSERT_NE(referee, nullptr) << scene;
        EXPECT_NE(referee->GetComponent("GameStat"), nullptr) << scene;
        ASSERT_NE(Find("HUD"), nullptr) << scene;
        EXPECT_NE(Find("HUD")->GetComponent("Canvas"), nullptr) << scene;
        ASSERT_NE(Find("Player"), nullptr) << scene;
        EXPECT_EQ(Find("Player")->tag(), "Player") << scene;
    }
}

TEST_F(SceneLoadersTest, NextSceneLoadMovesOnInBuildOrderAfterItsTime) {
    LoadScene("MyLevels");
    // Loaded after the scene, so the 1.5 s run from here: at 1.4 s nothing has changed, at 1.6 s
    // the next scene is active.
    Load("{name: Loader, components: [{NextSceneLoad: {timeToLoad: 1.5}}]}");
    Advance(1.4f);
    EXPECT_EQ(Scene(), "MyLevels");
    Advance(0.2f);
    EXPECT_EQ(Scene(), "MyLevelsairport");
}

TEST_F(SceneLoadersTest, ThePlayButtonLoadsTheNextSceneAndNothingAfterTheLast) {
    LoadScene("MyLevelsairport");
    GameObject* button = Load("{name: Play, components: [{GameManager_Menu: {}}]}");
    button->GetComponent<GameManager_Menu>()->Play_btn();
    Frames(1);
    EXPECT_EQ(Scene(), "AirportAbandonednight");

    // In the last scene of the build there is nowhere further to go.
    LoadScene("QuitScene");
    // A new button is made because the first one belonged to a scene that has since been left. The
    // trace is cleared after QuitScene is loaded, so its own load event is not counted.
    button = Load("{name: Play, components: [{GameManager_Menu: {}}]}");
    trace.Clear();
    button->GetComponent<GameManager_Menu>()->Play_btn();
    Frames(1);
    EXPECT_EQ(Scene(), "QuitScene");
    EXPECT_EQ(trace.Count("scene"), 0u);
}

TEST_F(SceneLoadersTest, TheQuitSceneClosesTheApplicationASecondLater) {
    LoadScene("QuitScene");
    Advance(0.9f);
    EXPECT_FALSE(engine.quitRequested());
    Advance(0.2f);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SceneLoadersTest, ConfirmingQuitRemovesTheAdFacadeAndLeavesForTheQuitScene) {
    LoadScene("Splash");
    Frames(1);
    // The splash is loaded to have an ads manager at all. Without this check, the null expected
    // after quitting could pass without anything having been removed.
    ASSERT_NE(_ads_manager::Instance(), nullptr);
    GameObject* menu = Load("{name: Menu, components: [{MainMenu: {}}]}");
    ASSERT_EQ(MainMenu::instance.get(), menu->GetComponent<MainMenu>());
    menu->GetComponent<MainMenu>()->YesQuit();
    Frames(1);
    EXPECT_EQ(Scene(), "QuitScene");
    EXPECT_EQ(_ads_manager::Instance(), nullptr);
    // QuitScene waits a second before it asks to close, so the request is looked for after 1.1 s.
    Advance(1.1f);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace sniper::test
