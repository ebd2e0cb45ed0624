/*
 * Flies a transform to its current point and holds it there until a flag set from outside releases
 * it. Awake clears the flag and the index, Start schedules StartVehicle, and LateUpdate does the
 * flying until the mission ends. A virtual hook lets a derived mover keep tagged points out of its
 * route.
 */
#include "actors/MovementPointsForHelicopter.h"

#include "actors/PointRoute.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::MovementPointsForHelicopter)

namespace sniper {

namespace {
// Either singleton may be absent, and an absent one counts as "not over".
bool MissionOver() {
    return (UIManager::instance && UIManager::instance->isFailed) || (GameStat::instance && GameStat::instance->isLevelWin);
}
}  // namespace

void MovementPointsForHelicopter::Awake() {
    // Cleared up front so that the first point, too, is held until a release arrives.
    isCanMoveToNextPoint = false;
    currentPoint = 0;
}

void MovementPointsForHelicopter::Start() {
    if (FillsPointsFromTags()) PointRoute::FillFromTags(movementPoints);
    Invoke("StartVehicle", timetoStartVehicle);
}

void MovementPointsForHelicopter::StartVehicle() {
    isStart = true;
    if (helicopterSoundEffect) helicopterSoundEffect->Play();
}

void MovementPointsForHelicopter::LateUpdate() {
    if (!isStart || MissionOver() || movementPoints.empty()) return;
    Transform* self = transform();
    PointRoute::Measure(movementPoints, self->position(), distanceFromMovementPoint);
    currentPoint = std::clamp(currentPoint, 0, static_cast<int>(movementPoints.size()) - 1);
    const Transform* point = movementPoints[currentPoint].get();
    if (!point) return;
    const Vector3 target = point->position();
    self->SetPosition(math::MoveTowards(self->position(), target, speed * Time::deltaTime()));
    direction = target - self->position();
    const float left = math::Distance(self->position(), target);
    // A release given early waits for arrival: set at 20 units away, it stays set until the
    // distance drops below 3. It is used up here, so one release buys one leg, and two given
    // before arrival still count as one.
    if (isCanMoveToNextPoint && left < PointRoute::kArrivalDistance) {
        isCanMoveToNextPoint = false;
        currentPoint = PointRoute::Next(currentPoint, static_cast<int>(movementPoints.size()));
    }
    // The distance is still the one to the point flown at this frame, even if the index has just
    // advanced. The isPlaying test keeps the sound from restarting every frame; while the
    // helicopter hovers in range, it starts again after each playback ends.
    if (left < kGunSoundDistance && soundEffectForGun && !soundEffectForGun->isPlaying()) soundEffectForGun->Play();
}

void MovementPointsForHelicopter::Reflect(ClassBuilder<MovementPointsForHelicopter>& c) {
    using M = MovementPointsForHelicopter;
    c.Field("movementPoints", &M::movementPoints)
        .Field("speed", &M::speed)
        .Field("distanceFromMovementPoint", &M::distanceFromMovementPoint)
        .Field("currentPoint", &M::currentPoint)
        .Field("isPlayer", &M::isPlayer)
        .Field("timetoStartVehicle", &M::timetoStartVehicle)
        .Field("isStart", &M::isStart)
        .Field("isCanMoveToNextPoint", &M::isCanMoveToNextPoint)
        .Field("soundEffectForGun", &M::soundEffectForGun)
        .Field("helicopterSoundEffect", &M::helicopterSoundEffect)
        .Field("direction", &M::direction)
        .Method("StartVehicle", &M::StartVehicle);
}

}  // namespace sniper
