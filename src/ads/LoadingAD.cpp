/*
 * Counts down while a screen is open and asks the ad facade for the video when the screen is
 * disabled.
 */
#include "ads/LoadingAD.h"

#include <cmath>

#include "ads/_ads_manager.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::LoadingAD)

namespace sniper {

std::string LoadingAD::CountdownText(float seconds) {
    // The floor matters below zero: -0.5 gives -1, where the cast alone would give 0.
    return "Rewarded Video Loading. Please Wait " + std::to_string(static_cast<long>(std::floor(seconds))) + " Second...";
}

void LoadingAD::OnEnable() {
    remainingTime = kWaitSeconds;
    ShowCountdown();
}

void LoadingAD::Update() {
    remainingTime -= Time::unscaledDeltaTime();
    ShowCountdown();
}

void LoadingAD::OnDisable() {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->ShowRewardedVideo();
}

// Deactivating the object runs OnDisable, which asks for the video.
void LoadingAD::Close() { gameObject()->SetActive(false); }

void LoadingAD::ShowCountdown() {
    if (loadinTxt) loadinTxt->SetText(CountdownText(remainingTime));
}

}  // namespace sniper
