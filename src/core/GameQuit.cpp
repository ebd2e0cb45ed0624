/*
 * Requests that the banners be hidden, then ends the application through a delayed call.
 */
#include "core/GameQuit.h"

#include "core/AdRequests.h"
#include "platform/engine/Engine.h"

SNIPER_COMPONENT(sniper::GameQuit)

namespace sniper {

void GameQuit::Start() {
    adrequests::HideBanners();
    Invoke("QuitDelay", kQuitDelay);
}

void GameQuit::QuitDelay() { Engine::Get().Quit(); }

}  // namespace sniper
