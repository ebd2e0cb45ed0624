#pragma once
// The gangster dropped off by a car: the car drives in, stops, the target gets out (from
// then on `target_on_ground`, which the alarm reads before it sends everyone running) and
// walks away while the car drives on. Each step stops once the killing shot flies.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level22Work : public Component {
public:
    static constexpr float kStopDelay = 0.5f, kGetOutDelay = 1.0f, kWalkDelay = 2.0f, kDriveOnDelay = 2.0f;

    static inline Ref<Level22Work> instance;  ///< published when it first runs

    Ref<GameObject> TargetCar, RealTarget;
    float TimeToEnableCar = 1.0f;
    float TimeToEnableTarget = 4.0f;
    bool target_on_ground = false;

    void Start() override;
    void OnDestroy() override;
    void EnableTargetCar();
    void EnableTarget();
    void MyFun();
    void myfun_2();
    void EnableTargetPath();
    void StartCarAgain();

    static void Reflect(ClassBuilder<Level22Work>& c);
};

}  // namespace sniper
