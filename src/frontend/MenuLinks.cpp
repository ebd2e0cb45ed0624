#include "frontend/MenuLinks.h"

#include "actors/ComponentByName.h"
#include "frontend/MainMenu.h"

namespace sniper::menulinks {

void UpdateCoins() {
    // when MainMenu has UpdateCoins: MainMenu::instance->UpdateCoins()
    byname::Call(MainMenu::instance.get(), "UpdateCoins");
}

void ShowTooFewCoinsOffer() {
    // when MainMenu has resessionADPanelForCoins: show MainMenu::instance->resessionADPanelForCoins
    if (GameObject* panel = byname::ObjectField(MainMenu::instance.get(), "resessionADPanelForCoins"))
        panel->SetActive(true);
}

}  // namespace sniper::menulinks
