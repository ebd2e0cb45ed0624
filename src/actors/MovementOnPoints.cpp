/*
 * Drives a transform around a closed list of points. Start rewinds the index, fills the list and
 * schedules StartVehicle, whose flag lets LateUpdate begin. Each update measures, moves, turns and
 * lastly tests for arrival, so a newly chosen point takes effect on the next frame.
 */
#include "actors/MovementOnPoints.h"

#include "actors/PointRoute.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::MovementOnPoints)

namespace sniper {

namespace {
/// Normalised linear blend of two rotations, along the shorter way round.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way round, so one end is flipped.
    if (glm::dot(a, b) < 0.0f) b = -b;
    t = math::Clamp01(t);
    return glm::normalize(a * (1.0f - t) + b * t);
}
}  // namespace

void MovementOnPoints::Start() {
    currentPoint = 0;
    PointRoute::FillFromTags(movementPoints);
    Invoke("StartVehicle", timetoStartVehicle);
}

void MovementOnPoints::LateUpdate() {
    if (!isStart || movementPoints.empty()) return;
    Transform* self = transform();
    PointRoute::Measure(movementPoints, self->position(), distanceFromMovementPoint);
    // The index is open to scene data and other code, so it is brought into range first: with four
    // points, 7 becomes 3. The empty-list return above keeps the upper bound from being -1.
    currentPoint = std::clamp(currentPoint, 0, static_cast<int>(movementPoints.size()) - 1);
    const Transform* point = movementPoints[currentPoint].get();
    // An empty entry holds the car where it is, since the index does not advance past it.
    if (!point) return;
    const float dt = Time::deltaTime();
    const Vector3 target = point->position();
    self->SetPosition(math::MoveTowards(self->position(), target, speed * dt));
    direction = target - self->position();
    // Standing on the point leaves no direction to look in, so the old heading is kept. The test
    // is on squared length: 1e-8 means 0.0001 units.
    if (glm::dot(direction, direction) > 1e-8f) {
        rotation = math::LookRotation(direction);
        // The same product serves as distance and blend factor: at speed 10 and a 0.02 s frame the
        // car moves 0.2 units and blends 20% toward the look rotation.
        self->SetRotation(Nlerp(self->rotation(), rotation, speed * dt));
    }
    if (math::Distance(self->position(), target) < PointRoute::kArrivalDistance)
        currentPoint = PointRoute::Next(currentPoint, static_cast<int>(movementPoints.size()));
}

void MovementOnPoints::Reflect(ClassBuilder<MovementOnPoints>& c) {
    using M = MovementOnPoints;
    c.Field("movementPoints", &M::movementPoints)
        .Field("speed", &M::speed)
        .Field("distanceFromMovementPoint", &M::distanceFromMovementPoint)
        .Field("currentPoint", &M::currentPoint)
        .Field("isPlayer", &M::isPlayer)
        .Field("timetoStartVehicle", &M::timetoStartVehicle)
        .Field("isStart", &M::isStart)
        .Field("direction", &M::direction)
        .Method("StartVehicle", &M::StartVehicle);
}

}  // namespace sniper
