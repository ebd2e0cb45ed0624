/*
 * Runs an endless routine, started once, that flips a flag and picks the current texture from it.
 */
#include "actors/PoliceCarLightsSwitch.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::PoliceCarLightsSwitch)

namespace sniper {

void PoliceCarLightsSwitch::Start() {
    rend = GetComponent<Shape>();
    StartRoutine(Flash());
}

Routine PoliceCarLightsSwitch::Flash() {
    for (;;) {
        // The wait comes first, so isLightOn keeps its starting value for one period; starting
        // true, the first swap selects lightOff.
        co_await WaitForSeconds(kSwapPeriod);
        isLightOn = !isLightOn;
        mainTexture = isLightOn ? lightOn : lightOff;
    }
}

void PoliceCarLightsSwitch::Reflect(ClassBuilder<PoliceCarLightsSwitch>& c) {
    using P = PoliceCarLightsSwitch;
    c.Field("lightOff", &P::lightOff)
        .Field("lightOn", &P::lightOn)
        .Field("rend", &P::rend)
        .Field("isLightOn", &P::isLightOn);
}

}  // namespace sniper
