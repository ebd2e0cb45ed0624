#pragma once
// The criminals' car, stopped by a shot at it (the projectile switches this script on): the
// wheels stand still, the HUD's objective changes to the mission's own line, the door swings
// open and the people inside get out one after the other.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class UITween;

class Level17 : public Component {
public:
    static constexpr float kDoorDelay = 1.5f, kFirstOutDelay = 3.0f, kSecondOutDelay = 3.0f;
    static constexpr int kWheels = 4;

    Ref<GameObject> RedImage, Tyre, Door, Target1, Target1_2, Target2, Target2_2;

    void Start() override;
    void DoorOpen();
    void MyFun();
    void MyFun1();

    static void Reflect(ClassBuilder<Level17>& c);
};

}  // namespace sniper
