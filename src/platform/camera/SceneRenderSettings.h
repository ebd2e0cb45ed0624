#pragma once
// Placed in a scene to give it its own fog, reflection and ambient light: applied to
// RenderSettings when it wakes.

#include "platform/camera/RenderSettings.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SceneRenderSettings : public Component, public RenderSettings {
public:
    void Awake() override;

    static void Reflect(ClassBuilder<SceneRenderSettings>& c) {
        c.Field("fog", &RenderSettings::fog)
            .Field("fogColor", &RenderSettings::fogColor)
            .Field("fogDensity", &RenderSettings::fogDensity)
            .Field("fogStartDistance", &RenderSettings::fogStartDistance)
            .Field("fogEndDistance", &RenderSettings::fogEndDistance)
            .Field("customReflection", &RenderSettings::customReflection)
            .Field("ambientLight", &RenderSettings::ambientLight);
    }
};

}  // namespace sniper
