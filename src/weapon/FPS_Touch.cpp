/*
 * Shows the frame-rate text's object at start, if one is set.
 */
#include "weapon/FPS_Touch.h"

SNIPER_COMPONENT(sniper::FPS_Touch)

namespace sniper {

void FPS_Touch::Start() {
    if (fpsCounterText) fpsCounterText->gameObject()->SetActive(true);
}

}  // namespace sniper
