/*
 * Advances the bar by frames, not seconds, so the frame rate sets its speed.
 */
#include "weapon/SliderScript.h"

SNIPER_COMPONENT(sniper::SliderScript)

namespace sniper {

void SliderScript::Update() {
    if (loadingBar && loadingBar->value() <= kFull) loadingBar->SetValue(loadingBar->value() + 1.0f);
}

}  // namespace sniper
