#pragma once
// A light that flickers or pulses along a designer's curve: the curve spans GraphScaleX
// seconds of game time and repeats; the light's intensity is the curve's value divided by
// GraphScaleY. Each activation starts the curve from its beginning.

#include "platform/animation/AnimationCurve.h"
#include "platform/camera/Light.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class LightBehaviorAuto : public Component {
public:
    AnimationCurve LightCurve;   ///< value over the cycle, time 0 to 1
    float GraphScaleX = 1.0f;    ///< length of a cycle, s
    float GraphScaleY = 1.0f;    ///< the curve's value is divided by this
    float startTime = 0.0f;      ///< game time the cycle began
    Ref<Light> lightSource;      ///< the driven light; its own when unset

    void Start() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(ClassBuilder<LightBehaviorAuto>& c) {
        c.Field("LightCurve", &LightBehaviorAuto::LightCurve)
            .Field("GraphScaleX", &LightBehaviorAuto::GraphScaleX)
            .Field("GraphScaleY", &LightBehaviorAuto::GraphScaleY)
            .Field("lightSource", &LightBehaviorAuto::lightSource);
    }
};

}  // namespace sniper
