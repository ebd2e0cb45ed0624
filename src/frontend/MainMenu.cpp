#include "frontend/MainMenu.h"

#include "ads/_ads_manager.h"
#include "core/AdRequests.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"

SNIPER_COMPONENT(sniper::MainMenu)

namespace sniper {

void MainMenu::Awake() {
    if (!instance) instance = this;
}

void MainMenu::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void MainMenu::YesQuit() {
    if (_ads_manager* ads = _ads_manager::Instance()) Destroy(ads->gameObject());
    Scenes().LoadScene("QuitScene");
    adrequests::HideBanners();
}

}  // namespace sniper
