/*
 * Keeps the top bar in step with the main menu panel and starts the menu tutorial once. Showing
 * and hiding the panel drive the bar through ShowTopBar, while Start checks a stored flag.
 */
#include "frontend/MainMenuPanel.h"

#include "core/StoredKeys.h"
#include "frontend/For_Tutorial.h"
#include "frontend/MainMenu.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::MainMenuPanel)

namespace sniper {

void MainMenuPanel::ShowTopBar(bool onMainMenu) {
    MainMenu* menu = MainMenu::instance.get();
    // The panel may be enabled before the menu has published itself, so the scene is searched as
    // well.
    if (!menu) menu = FindObjectOfType<MainMenu>(true);
    if (!menu) return;
    auto set = [](const Ref<GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    set(menu->shop_btn_topbar, !onMainMenu);
    set(menu->setting_btn_topbar, onMainMenu);
    set(menu->back_btn_topbar, !onMainMenu);
    set(menu->exit_btn_topbar, onMainMenu);
}

void MainMenuPanel::OnEnable() { ShowTopBar(true); }

void MainMenuPanel::OnDisable() { ShowTopBar(false); }

void MainMenuPanel::Start() {
    // Zero means not yet shown; storing 1 makes later starts return here.
    if (Prefs().GetInt(keys::StartToGameplayTutorial) != 0) return;
    Prefs().SetInt(keys::StartToGameplayTutorial, 1);
    For_Tutorial* pointers = tutorial ? tutorial.get() : FindObjectOfType<For_Tutorial>(true);
    if (pointers) pointers->ShowAll();
    EngineAnalytics::Send("Menu_enter", {{"start", 1}});
}

}  // namespace sniper
