#pragma once
// The real "Menu Scene", opened as a player reaches it: from the splash or the tutorial
// (on the main menu) or back from a mission (on the level selection). The class-wide
// values the menu keeps across scene loads start afresh for each test.
#include <string>

#include "ads/_ads_manager.h"
#include "arsenal/GunSelection.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "frontend/MyLevelSelection.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {

class MenuFixture : public GameFixture {
protected:
    MenuFixture() { ResetRunState(); }
    ~MenuFixture() override { ResetRunState(); }

    static void ResetRunState() {
        MainMenu::menuPanel = false;
        MainMenu::oneTimeWork = false;
        MyLevelSelection::isShowAd = true;
        mode_selection_script::game_mode_number = 0;
        GunSelection::currentBulletIndex = 0;
    }

    /// A player past the tutorial, as the store holds one.
    void PastTheTutorial() {
        Prefs().SetInt(keys::GameStates, 1);
        for (const char* owned : {"gun0", "gun15", "bullet0"}) Prefs().SetInt(owned, 1);
        Prefs().SetInt(keys::Assault, 15);
        Prefs().SetInt(keys::LMG, 27);
    }
    StoredSettings& Prefs() { return engine.store(); }

    /// Opens the menu on its main panel (`mainPanel`) or on the level selection, and lets
    /// it settle past its first delayed steps.
    void OpenMenu(bool mainPanel) {
        // The ad facade the splash leaves behind, which hears the menu's video requests.
        if (!_ads_manager::Instance()) Load("name: AdsManager\ncomponents:\n  - _ads_manager: {}\n");
        MainMenu::menuPanel = mainPanel;
        LoadScene("Menu Scene");
        for (const auto* e : trace.Find("scene", {{"name", "Menu Scene"}}))
            if (e->Field("error")) ADD_FAILURE() << e->FieldText("error");
        Advance(0.5f);
    }
    MainMenu& Menu() { return *MainMenu::instance; }

    bool Tap(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        Button* button = go ? go->GetComponent<Button>() : nullptr;
        EXPECT_NE(button, nullptr) << path;
        return button && button->Click();
    }
    bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go && go->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        GameObject* go = Find(path);
        Text* text = go ? go->GetComponent<Text>() : nullptr;
        EXPECT_NE(text, nullptr) << path;
        return text ? text->text() : std::string();
    }
    std::size_t Requests(const std::string& kind, int code = -1) {
        if (code < 0) return trace.Count("ad", {{"kind", kind}, {"action", "request"}});
        return trace.Count("ad", {{"kind", kind}, {"action", "request"}, {"code", std::to_string(code)}});
    }
};

}  // namespace sniper::test
