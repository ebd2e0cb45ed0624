/*
 * Steers a rigid body toward one target at a time. Start fetches the components and schedules the
 * take-off; after that Update runs one step per frame, for landing, jet or other flyer. A step
 * refreshes the shared `direction` from the target, then sets velocity and rotation from it, or
 * picks the next target once the current one is reached.
 */
#include "actors/FlyingEnemy.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::FlyingEnemy)

namespace sniper {

Vector3 FlyingEnemy::RotateTowards(const Vector3& current, const Vector3& toward, float maxRadians) {
    const float length = glm::length(current);
    const float towardLength = glm::length(toward);
    // A zero vector has no direction to turn from or to, so the input comes back unchanged.
    if (length < 1e-6f || towardLength < 1e-6f) return current;
    const Vector3 from = current / length;
    const Vector3 to = toward / towardLength;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle = std::acos(math::Clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * length;
    Vector3 axis = glm::cross(from, to);
    if (glm::dot(axis, axis) < 1e-12f) {  // straight behind: turn about any perpendicular
        // Crossing with up gives almost nothing when `from` is itself nearly vertical, hence the
        // switch to right.
        axis = glm::cross(from, std::abs(from.y) < 0.99f ? math::kUp : math::kRight);
    }
    return math::AngleAxis(maxRadians * math::kRad2Deg, glm::normalize(axis)) * from * length;
}

void FlyingEnemy::Start() {
    rb = GetComponent<Rigidbody>();
    if (Animator* a = GetComponentInChildren<Animator>()) anim = a;
    // The briefing of the scene, also while it is switched off.
    briefing_ = mission_briefing_script::instance ? mission_briefing_script::instance.get()
                                                  : FindObjectOfType<mission_briefing_script>(true);
    // A route flown in order starts at the point after the one it spawned at.
    const int count = static_cast<int>(spawnPoints.size());
    // A target that is already set is kept, and an index outside the route leaves the target empty
    // for FlyerStep to fill.
    if (!isJetFighter && !target && nextSpawnPoint >= 0 && nextSpawnPoint < count)
        target = spawnPoints[nextSpawnPoint];
    Invoke("StartFlying", kTakeOff);
}

void FlyingEnemy::Update() {
    const float dt = Time::deltaTime();
    // Landing is tested first, so it overrides the route and works even before take-off.
    if (isMovingToDestination) LandingStep(dt);
    else if (isFlying) isJetFighter ? JetStep(dt) : FlyerStep(dt);
}

// --- steering ----------------------------------------------------------------------------------

void FlyingEnemy::SetVelocity(const Vector3& v) {
    if (rb) rb->SetVelocity(v);
}

void FlyingEnemy::SteerVelocity() {
    // `direction` is the whole offset, not a unit vector, so the speed aimed for equals the
    // distance: 50 units away means 50 units/s, approached by at most 0.2 per call.
    if (rb) rb->SetVelocity(math::MoveTowards(rb->velocity(), direction, kVelocityStep));
}

void FlyingEnemy::TurnNose(float maxRadians) {
    const Vector3 nose = RotateTowards(transform()->forward(), direction, maxRadians);
    transform()->SetRotation(math::LookRotation(nose));
}

bool FlyingEnemy::HeldStill() const {
    const bool briefingShowing = briefing_ && briefing_->briefing_bool;
    return briefingShowing || !Gun::Active;
}

void FlyingEnemy::JetStep(float dt) {
    // A jet gets no target in Start, so without a preset one its first step falls through to the
    // choice below.
    if (target) direction = target->position() - transform()->position();
    if (target && glm::length(direction) > kJetReach) {
        SteerVelocity();
        TurnNose(kJetTurnRate * dt);
        return;
    }
    const int count = static_cast<int>(spawnPoints.size());
    // The index is only compared here, never advanced: at its default of 1, three or more points
    // give random picks, while two or fewer give the final point.
    if (nextSpawnPoint < count - 1) target = spawnPoints[Random::Range(0, count)];
    else target = finalPoint;
}

void FlyingEnemy::FlyerStep(float dt) {
    if (HeldStill()) {
        SetVelocity(Vector3{0, 0, 0});
        return;
    }
    if (target) direction = target->position() - transform()->position();
    if (target && glm::length(direction) > kFlyerReach) {
        const Quaternion facing = math::LookRotation(direction);
        // Turns by a fraction of the remaining angle: speed 2 and a 0.02 s frame cover 4% of it.
        // At speed 0 the nose never turns.
        transform()->SetRotation(math::Slerp(transform()->rotation(), facing, math::Clamp01(dt * speed)));
        SetVelocity(kFlyerSpeed * transform()->forward());
        return;
    }
    const int count = static_cast<int>(spawnPoints.size());
    // Advances before reading: with four points and a start at index 1, the order is 1, 2, 3, then
    // the final point.
    if (nextSpawnPoint < count - 1) target = spawnPoints[++nextSpawnPoint];
    else target = finalPoint;
}

void FlyingEnemy::LandingStep(float dt) {
    if (!finalPoint) return;
    if (math::Distance(transform()->position(), finalPoint->position()) > kLandingReach) {
        target = finalPoint;
        direction = finalPoint->position() - transform()->position();
        SteerVelocity();
        TurnNose(kLandingTurnRate * dt);
        return;
    }
    SetVelocity(Vector3{0, 0, 0});
    if (rb) rb->useGravity = true;
    // Both flags are cleared, or the next Update would steer again and override the fall.
    isFlying = false;
    isMovingToDestination = false;
}

void FlyingEnemy::Reflect(ClassBuilder<FlyingEnemy>& c) {
    c.Field("speed", &FlyingEnemy::speed)
        .Field("spawnPoints", &FlyingEnemy::spawnPoints)
        .Field("finalPoint", &FlyingEnemy::finalPoint)
        .Field("direction", &FlyingEnemy::direction)
        .Field("target", &FlyingEnemy::target)
        .Field("isFlying", &FlyingEnemy::isFlying)
        .Field("isMovingToDestination", &FlyingEnemy::isMovingToDestination)
        .Field("rb", &FlyingEnemy::rb)
        .Field("anim", &FlyingEnemy::anim)
        .Field("nextSpawnPoint", &FlyingEnemy::nextSpawnPoint)
        .Field("isJetFighter", &FlyingEnemy::isJetFighter)
        .Method("StartFlying", &FlyingEnemy::StartFlying);
}

}  // namespace sniper
