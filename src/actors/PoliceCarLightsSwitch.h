#pragma once
// The flashing lights of a police car: from its first run it swaps the lamp's texture
// between `lightOff` and `lightOn` every 0.2 seconds. The lamp is the object's drawn shape;
// the texture it shows is `mainTexture`.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Shape.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class PoliceCarLightsSwitch : public Component {
public:
    static constexpr float kSwapPeriod = 0.2f;  ///< s between swaps

    SpriteRef lightOff, lightOn;  ///< the lamp's two textures
    Ref<Shape> rend;              ///< the lamp, found on the object when it first runs
    bool isLightOn = true;
    SpriteRef mainTexture;        ///< the texture the lamp shows now

    void Start() override;

    static void Reflect(ClassBuilder<PoliceCarLightsSwitch>& c);

private:
    Routine Flash();
};

}  // namespace sniper
