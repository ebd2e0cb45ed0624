/*
 * Forwards two requests to the published MainMenu; the offer also needs its panel to be set in the
 * scene.
 */
#include "frontend/MenuLinks.h"

#include "frontend/MainMenu.h"

namespace sniper::menulinks {

void UpdateCoins() {
    if (MainMenu* menu = MainMenu::instance.get()) menu->UpdateCoins();
}

void ShowTooFewCoinsOffer() {
    if (MainMenu* menu = MainMenu::instance.get(); menu && menu->resessionADPanelForCoins)
        menu->resessionADPanelForCoins->SetActive(true);
}

}  // namespace sniper::menulinks
