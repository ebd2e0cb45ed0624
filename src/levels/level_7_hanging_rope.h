#pragma once
// Slides an actor down a rope along a chain of points on its rigid body: each frame the
// body's velocity is pulled toward the offset to the current point (at most 0.1 units/s
// of change a frame) and the actor turns slowly toward it; within 0.2 of a point it heads
// for the next; after the last it stays where it is. A dead actor is left to physics.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Behaviour_AI;

class level_7_hanging_rope : public Component {
public:
    static constexpr float kArrived = 0.2f;
    static constexpr float kVelocityStep = 0.1f;
    static constexpr float kTurnRate = 0.01f;  ///< radians per second of frame time

    std::vector<Ref<Transform>> move_points;
    int current = 0;
    Ref<Behaviour_AI> behav;
    Ref<Rigidbody> rb;

    void Update() override;

    static void Reflect(ClassBuilder<level_7_hanging_rope>& c);
};

}  // namespace sniper
