/*
 * Moves its own object away from where it stood at the first step, by amounts that grow with each
 * step, so the drift speeds up until it ends.
 */
#include "actors/AfterDeadSetCameraOnEnemy.h"

#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::AfterDeadSetCameraOnEnemy)

namespace sniper {

namespace {
/// Lowers `value` by `step` while it is at or above `floor`; true when it moved.
bool Drift(float& value, float floor, float step) {
    // The step that crosses the floor still lowers the value but returns false, so it is not added
    // to the position. From 0 with step 0.75 and floor −6, eight steps are added, −0.75 down to
    // −6, 27 units in all.
    if (value < floor) return false;
    value -= step;
    return value >= floor;
}
}  // namespace

void AfterDeadSetCameraOnEnemy::StartAnimation() {
    if (DeadFlag) {
        DeadFlag = false;
        temp = transform()->position();
    }
    const bool x = Drift(DummyX, -3.0f, 0.1f);
    const bool y = Drift(DummyY, -2.0f, 0.075f);
    const bool z = Drift(DummyZ, -6.0f, 0.75f);
    if (x) temp.x += DummyX;
    if (y) temp.y += DummyY;
    if (z) temp.z += DummyZ;
    transform()->SetPosition(temp);
    if (DummyX >= -3.0f || DummyY >= -2.0f || DummyZ >= -6.0f) Invoke("StartAnimation", kStep);
}

void AfterDeadSetCameraOnEnemy::Reflect(ClassBuilder<AfterDeadSetCameraOnEnemy>& c) {
    using A = AfterDeadSetCameraOnEnemy;
    c.Field("DeadFlag", &A::DeadFlag)
        .Field("RealPosition", &A::RealPosition)
        .Field("DummyX", &A::DummyX)
        .Field("DummyY", &A::DummyY)
        .Field("DummyZ", &A::DummyZ)
        .Field("temp", &A::temp)
        .Method("StartAnimation", &A::StartAnimation);
}

}  // namespace sniper
