#pragma once
// A light on an object: its colour and brightness. Effects drive the intensity (a
// flickering lamp, a muzzle flash); the desktop client lights by it.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Light : public Component {
public:
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;  ///< brightness, 0 dark
    float range = 10.0f;     ///< reach of a point light, m

    static void Reflect(ClassBuilder<Light>& c) {
        c.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
    }
};

}  // namespace sniper
