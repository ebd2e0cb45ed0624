#pragma once
// The robber's getaway car: each time the robber arrives with a sack (a "bank" collider
// entering), he turns back toward the bank, his sack goes and one more sack shows in the
// car; on the fourth arrival the driver takes his place and the car drives off along its
// own forward axis, wheels spinning.

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_14 : public Component {
public:
    static constexpr float kCarSpeed = 10.0f;      ///< units per second
    static constexpr float kWheelSpin = 1000.0f;   ///< degrees per second
    static constexpr int kLoads = 4;

    Ref<Animator> anim;
    Ref<GameObject> Civilian, Sack, car_civilian, car, FL, FR, RL, RR;
    std::vector<Ref<GameObject>> sacks;
    int counter = 0;
    bool driving = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_14>& c);
};

}  // namespace sniper
