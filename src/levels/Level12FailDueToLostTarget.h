#pragma once
// A target who gets into his car: when the template tells it he has reached the car
// (`MyFun12`), the door swings open, he climbs in and the car's path is switched on; three
// seconds later the door closes and, if he is still alive, the mission is lost.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level12FailDueToLostTarget : public Component {
public:
    static constexpr float kBoardingTime = 3.0f;

    Ref<GameObject> Target, Door, CarPath;

    void MyFun12();
    void Do12();

    static void Reflect(ClassBuilder<Level12FailDueToLostTarget>& c) {
        c.Field("Target", &Level12FailDueToLostTarget::Target)
            .Field("Door", &Level12FailDueToLostTarget::Door)
            .Field("CarPath", &Level12FailDueToLostTarget::CarPath)
            .Method("MyFun12", &Level12FailDueToLostTarget::MyFun12)
            .Method("Do12", &Level12FailDueToLostTarget::Do12);
    }
};

}  // namespace sniper
