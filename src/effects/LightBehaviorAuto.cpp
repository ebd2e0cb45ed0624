#include "effects/LightBehaviorAuto.h"

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::LightBehaviorAuto)

namespace sniper {

void LightBehaviorAuto::Start() {
    if (!lightSource) lightSource = gameObject()->GetComponent<Light>();
}

void LightBehaviorAuto::OnEnable() { startTime = static_cast<float>(Time::time()); }

void LightBehaviorAuto::Update() {
    if (!lightSource) return;
    const float now = static_cast<float>(Time::time());
    float t = now - startTime;
    if (t > GraphScaleX) {
        startTime = now;
        t = 0.0f;
    }
    // A cycle or a scale of 0 would divide by zero: the curve is then read at its start,
    // and the light left as it is.
    const float along = GraphScaleX > 0 ? t / GraphScaleX : 0.0f;
    if (GraphScaleY != 0) lightSource->intensity = LightCurve.Evaluate(along) / GraphScaleY;
}

}  // namespace sniper
