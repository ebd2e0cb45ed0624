#include "frontend/MainMenu.h"

#include "ads/_ads_manager.h"
#include "core/AdRequests.h"
#include "core/GameProgress.h"
#include "core/StoredKeys.h"
#include "mission/SoundControllerGamePlay.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/camera/RenderSettings.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::MainMenu)

namespace sniper {

void MainMenu::Awake() {
    if (!instance) instance = this;
    // The entry event is sent until the player has opened the campaign once.
    if (Prefs().GetInt(keys::camp_start_hand) != 1) EngineAnalytics::Send("Menu_enter", {{"start", 1}});
    Time::SetTimeScale(1.0f);
    adrequests::HideLargeBanner();
}

void MainMenu::Start() {
    Time::SetTimeScale(1.0f);
    // Only high-tier phones keep the scene's reflection image.
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice) RenderSettings::Current().customReflection.clear();

    if (menuPanel) {
        ChangePanel(mainMenuPanel.get());
        menuPanel = false;
    } else {
        if (mainMenuPanel) mainMenuPanel->SetActive(false);
        ChangePanel(LevelSelection.get());
        adrequests::ShowSmallBannerTop();
    }

    progress::WriteSoundDefaults();
}

void MainMenu::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void MainMenu::ChangePanel(GameObject* panel) {
    if (!panel) return;
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->PlayClickSound();
    if (currentPanel) currentPanel->SetActive(false);
    currentPanel = panel;
    panel->SetActive(true);
}

void MainMenu::YesQuit() {
    if (_ads_manager* ads = _ads_manager::Instance()) Destroy(ads->gameObject());
    Scenes().LoadScene("QuitScene");
    adrequests::HideBanners();
}

}  // namespace sniper
