/*
 * Steers a rigid body through a list of points by nudging its velocity a little each frame, with
 * no path or speed setting. Update leaves early for a dead actor, then for a finished list, then
 * on arrival, and only otherwise moves and turns.
 */
#include "levels/level_7_hanging_rope.h"

#include <cmath>

#include "actors/Behaviour_AI.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::level_7_hanging_rope)

namespace sniper {

namespace {
/// Turns `from` toward `to` by at most `maxRadians`, keeping its length.
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float maxRadians) {
    const Vector3 a = math::SafeNormalize(from), b = math::SafeNormalize(to);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float angle = std::acos(math::Clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < 1e-6f) return b;
    const Quaternion turn = math::AngleAxis(maxRadians * math::kRad2Deg, math::SafeNormalize(glm::cross(a, b)));
    return turn * a;
}
}  // namespace

void level_7_hanging_rope::Update() {
    if (behav && behav->death) return;
    if (!rb) rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    // An empty reference in the list ends the slide just as running off its end does.
    if (current >= static_cast<int>(move_points.size()) || !move_points[current]) {
        if (rb) rb->SetVelocity({0, 0, 0});  // past the last point: he keeps his place
        return;
    }
    const Vector3 offset = move_points[current]->position() - transform()->position();
    if (glm::length(offset) <= kArrived) {
        ++current;
        return;
    }
    // The offset itself is the target velocity, so 2 units away means aiming for 2 units/s, less
    // as he nears. The step is per frame and not scaled by frame time.
    if (rb) rb->SetVelocity(math::MoveTowards(rb->velocity(), offset, kVelocityStep));
    const Vector3 facing = TurnTowards(transform()->forward(), offset, kTurnRate * Time::deltaTime());
    if (glm::length(facing) > 0.0f) transform()->SetRotation(math::LookRotation(facing));
}

void level_7_hanging_rope::Reflect(ClassBuilder<level_7_hanging_rope>& c) {
    c.Field("move_points", &level_7_hanging_rope::move_points)
        .Field("current", &level_7_hanging_rope::current)
        .Field("behav", &level_7_hanging_rope::behav)
        .Field("rb", &level_7_hanging_rope::rb);
}

}  // namespace sniper
