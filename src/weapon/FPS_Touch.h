#pragma once
// The frame-rate read-out switch: when it first runs it shows the read-out's object.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class FPS_Touch : public Component {
public:
    Ref<Text> fpsCounterText;  ///< the frame-rate read-out

    void Start() override;

    static void Reflect(ClassBuilder<FPS_Touch>& c) { c.Field("fpsCounterText", &FPS_Touch::fpsCounterText); }
};

}  // namespace sniper
