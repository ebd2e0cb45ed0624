#pragma once
// A flying enemy or aircraft on a rigid body that follows a chain of route points. It
// takes off 1 second after it first runs. A jet fighter (the default) keeps circling:
// it swings its velocity and nose toward its current point and, on reaching it, picks
// another point of the route at random (or the final point on a short route). Other
// flyers visit the route points in order at 4 m/s, then the final point; they hold still
// while the briefing shows or the player's gun may not fire. Sent to its destination
// (`isMovingToDestination`), a flyer heads for the final point and, on arrival, stops and
// drops under gravity.
//
// A dying actor's health component and the wait for the decisive bullet disable this
// component, which stops its steering at once.

#include <vector>

#include "mission/mission_briefing_script.h"
#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class FlyingEnemy : public Component {
public:
    float speed = 0.0f;                      ///< turning rate of non-jet flyers, 1/s
    std::vector<Ref<Transform>> spawnPoints; ///< the route
    Ref<Transform> finalPoint;               ///< where the route ends
    Vector3 direction{0, 0, 0};              ///< current point minus own position, kept between frames
    Ref<Transform> target;                   ///< the current route point
    bool isFlying = false;                   ///< following the route
    bool isMovingToDestination = false;      ///< heading for the final point to land there
    Ref<Rigidbody> rb;                       ///< found when it first runs
    Ref<Animator> anim;                      ///< found when it first runs
    int nextSpawnPoint = 1;                  ///< index of the route point last targeted in order
    bool isJetFighter = true;                ///< circles at random instead of flying the route once

    static constexpr float kTakeOff = 1.0f;          ///< s after it first runs
    static constexpr float kJetReach = 1.0f;         ///< a jet has reached its point within this, units
    static constexpr float kFlyerReach = 3.0f;       ///< other flyers, units
    static constexpr float kLandingReach = 1.0f;     ///< arrival at the final point, units
    static constexpr float kVelocityStep = 0.2f;     ///< velocity change per frame, units/s
    static constexpr float kJetTurnRate = 0.01f;     ///< radians per second of frame time
    static constexpr float kLandingTurnRate = 0.1f;  ///< radians per second of frame time
    static constexpr float kFlyerSpeed = 4.0f;       ///< m/s along its nose

    void Start() override;
    void Update() override;

    /// Takes off: the route is followed from now on.
    void StartFlying() { isFlying = true; }

    /// `current` turned toward `toward` by at most `maxRadians`, keeping its length.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& toward, float maxRadians);

    static void Reflect(ClassBuilder<FlyingEnemy>& c);

private:
    void JetStep(float dt);
    void FlyerStep(float dt);
    void LandingStep(float dt);
    void SteerVelocity();
    void TurnNose(float maxRadians);
    void SetVelocity(const Vector3& v);
    bool HeldStill() const;

    Ref<mission_briefing_script> briefing_;  // the mission briefing, when the scene has one
};

}  // namespace sniper
