/*
 * Checks the angle conventions and the transform tree: how poses combine from parent to child, and
 * that world poses and inverse turns kept between reads never go stale. Hand-worked poses are
 * compared with a tolerance. The kept values are compared bit for bit with a plain recomputation
 * from the local poses, done by the Composed helpers, which use no kept state. Those tests read
 * first, to have something kept, then change an ancestor, then read again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "TestComponents.h"

namespace sniper::test {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAnglesRoundTripInZThenXThenYOrder) {
    // The angles are given in the range ToEuler answers in, from 0 up to 360; a pitch of -10 would
    // come back as 350 and fail the plain comparison.
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 90.5f, 0}, Vector3{45, 270, 180}, Vector3{0, 0, 0}})
        ExpectNear(math::ToEuler(math::Euler(e)), e, 1e-2f);
    // yaw turns forward towards +x, positive pitch looks down
    ExpectNear(math::Euler(0, 90, 0) * math::kForward, {1, 0, 0});
    ExpectNear(math::Euler(90, 0, 0) * math::kForward, {0, -1, 0});
    // z applies first: rolling then yawing keeps forward on the yaw
    ExpectNear(math::Euler(0, 90, 45) * math::kForward, {1, 0, 0});
}

TEST(MathTest, AnglesWrapAndCompare) {
    // Wrapped angles lie above -180 and up to 180 inclusive, so 190 becomes -170 and -180 itself
    // turns into 180.
    EXPECT_FLOAT_EQ(math::WrapAngle(190), -170);
    EXPECT_FLOAT_EQ(math::WrapAngle(-180), 180);
    // The difference is the short way round: from 350 to 10 is +20 across zero, not -340.
    EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
    EXPECT_NEAR(math::Angle(Vector3{1, 0, 0}, Vector3{0, 0, 1}), 90, 1e-4);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, ChildrenComposeTheirParentsPose) {
    GameObject* p = CreateGameObject("P");
    p->transform()->SetPosition({0, 0, 10});
    p->transform()->SetEulerAngles({0, 90, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    GameObject* c = CreateGameObject("C", p->transform());
    c->transform()->SetLocalPosition({0, 0, 1});
    // The child's local (0, 0, 1) is doubled to (0, 0, 2), turned by the 90 degree yaw to (2, 0,
    // 0), then moved by the parent's (0, 0, 10).
    ExpectNear(c->transform()->position(), {2, 0, 10});
    ExpectNear(c->transform()->forward(), {1, 0, 0});
    ExpectNear(p->transform()->InverseTransformPoint({2, 0, 10}), {0, 0, 1});
    c->transform()->SetPosition({0, 5, 10});
    // Going back, the world offset from the parent is (0, 5, 0); yaw leaves height alone and the
    // scale of 2 halves it to 2.5.
    ExpectNear(c->transform()->localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform* t = CreateGameObject("Eye")->transform();
    t->SetPosition({1, 1, 1});
    t->LookAt(Vector3{1, 1, 5});
    ExpectNear(t->forward(), {0, 0, 1});
    t->LookAt(Vector3{4, 5, 1});
    // The offset to the target is (3, 4, 0), of length 5, which gives (0.6, 0.8, 0).
    ExpectNear(t->forward(), {0.6f, 0.8f, 0});
    ExpectNear(t->right(), {0, 0, -1});
}

// World poses are kept between reads: every change above a transform must show in its
// next read, to the last bit of what composing it afresh gives.
struct WorldPose {
    Vector3 position, scale;
    Quaternion rotation;
};

WorldPose Read(const Transform* t) { return {t->position(), t->lossyScale(), t->rotation()}; }

// The world pose composed afresh from the local poses, from the object up to the root.
Vector3 ComposedPosition(const Transform* t) {
    // Each ancestor scales, then turns, then shifts the point. Bit equality depends on this order
    // and grouping, since rearranged float sums round differently.
    Vector3 p = t->localPosition();
    for (const Transform* a = t->parent(); a; a = a->parent())
        p = a->localPosition() + a->localRotation() * (a->localScale() * p);
    return p;
}
Quaternion ComposedRotation(const Transform* t) {
    // The parent's turn stands on the left, so the product is built from the root downwards.
    return t->parent() ? ComposedRotation(t->parent()) * t->localRotation() : t->localRotation();
}
Vector3 ComposedScale(const Transform* t) {
    // Scales multiply axis by axis and ignore turns between levels, matching what lossyScale is
    // compared with.
    return t->parent() ? ComposedScale(t->parent()) * t->localScale() : t->localScale();
}
WorldPose Fresh(const Transform* t) { return {ComposedPosition(t), ComposedScale(t), ComposedRotation(t)}; }

// Stricter than ==: it tells -0 from +0, and it accepts a NaN that has the same bits. It suits
// only plain types without padding, such as these vectors and quaternions of floats.
template <class V> bool SameBits(const V& a, const V& b) { return std::memcmp(&a, &b, sizeof(V)) == 0; }

void ExpectSameBits(const WorldPose& a, const WorldPose& b) {
    EXPECT_TRUE(SameBits(a.position, b.position));
    EXPECT_TRUE(SameBits(a.rotation, b.rotation));
    EXPECT_TRUE(SameBits(a.scale, b.scale));
}

TEST_F(TransformTest, KeptWorldPosesFollowEveryChangeAbove) {
    Transform* top = CreateGameObject("Top")->transform();
    Transform* group = CreateGameObject("Group", top)->transform();  // no pose of its own
    Transform* actor = CreateGameObject("Actor", group)->transform();
    Transform* head = CreateGameObject("Head", actor)->transform();
    Transform* other = CreateGameObject("Other")->transform();
    top->SetPosition({3, 0, -7});
    actor->SetLocalPosition({1.25f, 0.9f, 4});
    actor->SetLocalEulerAngles({0, 35, 0});
    head->SetLocalPosition({0, 0.75f, 0.1f});
    other->SetPosition({-2, 1, 5});
    other->SetEulerAngles({10, 20, 30});
    other->SetLocalScale({2, 2, 2});

    // The changes run in this order and each starts from the state the last one left, so moving or
    // removing an entry alters what the later ones test.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"top moves", [&] { top->SetPosition({-4.5f, 2, 9}); }},
        {"top turns", [&] { top->SetEulerAngles({0, 120, 5}); }},
        {"top grows", [&] { top->SetLocalScale({1.5f, 1.5f, 1.5f}); }},
        {"the group takes a pose", [&] { group->SetLocalPosition({0.5f, 0, 0}); }},
        {"the actor walks", [&] { actor->SetPosition(actor->position() + Vector3(0.03f, 0, 0.02f)); }},
        {"the actor turns", [&] { actor->SetRotation(math::Euler(0, 80, 0)); }},
        {"the actor moves under another", [&] { actor->SetParent(other, false); }},
        {"and back, keeping its place", [&] { actor->SetParent(group, true); }},
        {"the head goes to the root", [&] { head->SetParent(nullptr, true); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // These reads fill the kept poses. Without them nothing could be out of date after the
        // change, and the test would pass even if changes were not passed down.
        Read(head);  // kept from here
        Read(actor);
        change();
        // The head is read before the actor, so its pose has to be brought up to date through
        // ancestors that nobody has read since the change.
        ExpectSameBits(Read(head), Fresh(head));
        ExpectSameBits(Read(actor), Fresh(actor));
    }
}

// Turning an object to a world rotation (and a world direction brought into its parent's
// axes) goes through the parent's inverse turn, which is kept too: after any change above,
// the next one must use the turn as it is now.
TEST_F(TransformTest, TurningToAWorldRotationUsesTheTurnAboveAsItIsNow) {
    Transform* top = CreateGameObject("Top")->transform();
    Transform* group = CreateGameObject("Group", top)->transform();  // no pose of its own
    Transform* actor = CreateGameObject("Actor", group)->transform();
    Transform* other = CreateGameObject("Other")->transform();
    top->SetEulerAngles({0, 35, 0});
    other->SetEulerAngles({10, 20, 30});
    const Quaternion facing = math::Euler(0, 80, 5);
    const Vector3 ahead{0.3f, 0, 0.9f};
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"top turns", [&] { top->SetEulerAngles({0, 120, 5}); }},
        {"top's own turn is set", [&] { top->SetLocalRotation(math::Euler(3, -60, 0)); }},
        {"the group takes a turn", [&] { group->SetLocalEulerAngles({0, 15, 0}); }},
        {"the group moves under another", [&] { group->SetParent(other, false); }},
        {"the group goes to the root", [&] { group->SetParent(nullptr, false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Turning to a world rotation needs the inverse of the parent's world turn, so this call
        // leaves it stored before the change below.
        actor->SetRotation(facing);  // keeps the inverse turn above
        EXPECT_TRUE(SameBits(actor->parent()->InverseTransformDirection(ahead),
                             glm::inverse(ComposedRotation(actor->parent())) * ahead));
        change();
        // The same facing is asked for again; a stale inverse would give the old local rotation
        // instead of one that fits the new turn above.
        actor->SetRotation(facing);
        // The expected side repeats the inverse, multiply, normalize sequence exactly, because
        // another route to the same rotation could differ in the last bits.
        EXPECT_TRUE(SameBits(actor->localRotation(), glm::normalize(glm::inverse(ComposedRotation(group)) * facing)));
        EXPECT_TRUE(SameBits(group->InverseTransformDirection(ahead), glm::inverse(ComposedRotation(group)) * ahead));
    }
}

TEST_F(TransformTest, AGroupWithoutAPoseLeavesEveryPointAsTheFullSumWould) {
    Transform* group = CreateGameObject("Group")->transform();
    Transform* inner = CreateGameObject("Inner", group)->transform();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Chosen to expose a shortcut that hands the point back untouched: adding zero turns -0 into
    // +0, and an infinity multiplied by a zero inside the rotation becomes NaN. The tiny and huge
    // values probe the ends of the float range.
    for (Vector3 p : {Vector3{1.5f, -2, 3}, Vector3{-0.0f, 1, 0}, Vector3{0, 0, 0}, Vector3{1e-40f, -3e38f, 7},
                      Vector3{inf, 1, -inf}, Vector3{nan, 2, 2}}) {
        // Spells out a full pass through a group with zero position, no turn and unit scale,
        // keeping every operation that seems to do nothing.
        auto through = [](const Vector3& v) { return Vector3(0, 0, 0) + Quaternion(1, 0, 0, 0) * (Vector3(1, 1, 1) * v); };
        const Vector3 sum = through(through(p));  // the inner group, then the outer one
        // The way back undoes the steps in reverse: take off the position, turn by the inverse,
        // divide by the scale.
        const Vector3 back = glm::inverse(Quaternion(1, 0, 0, 0)) * (p - Vector3(0, 0, 0)) / 1.0f;
        EXPECT_TRUE(SameBits(inner->TransformPoint(p), sum)) << p.x << ' ' << p.y << ' ' << p.z;
        EXPECT_TRUE(SameBits(group->InverseTransformPoint(p), back)) << p.x << ' ' << p.y << ' ' << p.z;
    }
}

}  // namespace
}  // namespace sniper::test
