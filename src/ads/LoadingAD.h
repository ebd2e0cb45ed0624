#pragma once
// The rewarded-video loading screen: while it is open it counts down from 6 seconds in
// real time ("Rewarded Video Loading. Please Wait 5 Second..."), and keeps counting below
// 0 if it stays open. Closing it shows the video if one has loaded, else the no-video
// notice.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class LoadingAD : public Component {
public:
    static constexpr float kWaitSeconds = 6.0f;

    float remainingTime = kWaitSeconds;
    Ref<Text> loadinTxt;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    /// The screen's close button.
    void Close();

    /// The screen's text for `seconds` left (whole seconds, rounded down).
    static std::string CountdownText(float seconds);

    static void Reflect(ClassBuilder<LoadingAD>& c) {
        c.Field("remainingTime", &LoadingAD::remainingTime)
            .Field("loadinTxt", &LoadingAD::loadinTxt)
            .Method("Close", &LoadingAD::Close);
    }

private:
    void ShowCountdown();
};

}  // namespace sniper
