#include "core/NewSplashScript.h"

#include "core/GameProgress.h"
#include "core/GameStartTime.h"
#include "core/StoredKeys.h"
#include "frontend/MainMenu.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"

SNIPER_COMPONENT(sniper::NewSplashScript)

namespace sniper {

namespace {
constexpr const char* kMenuScene = "Menu Scene";
constexpr const char* kTutorialScene = "MyLevels";
}  // namespace

void NewSplashScript::Start() {
    Time::SetTimeScale(1.0f);
    // The in-house promotion may be shown once again in this launch.
    Prefs().SetInt(keys::ad_lvlsec_val, 0);
    progress::WriteSoundDefaults();
    Invoke("StartingWork", kChooseDelay);
    EngineAnalytics::Send("Splash_Enter", {{"start", 1}});
}

void NewSplashScript::StartingWork() {
    starttime::RecordFirstLaunch();

    if (Prefs().GetInt(keys::GameStates) != 0) {
        // A returning player goes to the menu, which opens on its main panel.
        _scene_name = kMenuScene;
        MainMenu::menuPanel = true;
    } else {
        // First run, or the tutorial mission was not finished: play it (again). The
        // defaults are written once, so coins earned in an unfinished tutorial stay.
        progress::WriteFirstRunDefaults();
        _scene_name = kTutorialScene;
        EngineAnalytics::Send("Level_tutorial_start", {{"start", 1}});
    }
    sceneChosen_ = true;
    Invoke("_loading", kLoadDelay);
}

void NewSplashScript::_loading() {
    if (!sceneChosen_ || load_) return;
    load_ = Scenes().LoadSceneAsync(_scene_name);
    if (loading_panel) loading_panel->SetActive(true);
}

void NewSplashScript::BackBtnSetting() { _loading(); }

}  // namespace sniper
