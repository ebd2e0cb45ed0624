#include "effects/rotate_object.h"

#include "platform/object/Math.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::rotate_object)

namespace sniper {

namespace {
/// From `from` toward `to` by the fraction `t`, the shorter way round.
float LerpAngle(float from, float to, float t) { return from + math::DeltaAngle(from, to) * math::Clamp01(t); }
}  // namespace

void rotate_object::RotateGun() {
    StopRoutine(turn_);
    turn_ = StartRoutine(TurnIn());
}

Routine rotate_object::TurnIn() {
    Transform* t = transform();
    t->SetLocalEulerAngles({0.0f, kStartYaw, 0.0f});
    // The yaw reads 270 and climbs toward 360 without reaching it, so the turn goes on
    // until the model is switched off.
    float yaw = 0.0f;
    do {
        co_await NextFrame();
        const Vector3 e = t->localEulerAngles();
        yaw = LerpAngle(e.y, 0.0f, Time::deltaTime() * rotSpeed);
        t->SetLocalEulerAngles({e.x, yaw, e.z});
    } while (yaw > 0.0f);
}

}  // namespace sniper
