#include <gtest/gtest.h>

#include "TestComponents.h"

namespace sniper::test {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAnglesRoundTripInZThenXThenYOrder) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 90.5f, 0}, Vector3{45, 270, 180}, Vector3{0, 0, 0}})
        ExpectNear(math::ToEuler(math::Euler(e)), e, 1e-2f);
    // yaw turns forward towards +x, positive pitch looks down
    ExpectNear(math::Euler(0, 90, 0) * math::kForward, {1, 0, 0});
    ExpectNear(math::Euler(90, 0, 0) * math::kForward, {0, -1, 0});
    // z applies first: rolling then yawing keeps forward on the yaw
    ExpectNear(math::Euler(0, 90, 45) * math::kForward, {1, 0, 0});
}

TEST(MathTest, AnglesWrapAndCompare) {
    EXPECT_FLOAT_EQ(math::WrapAngle(190), -170);
    EXPECT_FLOAT_EQ(math::WrapAngle(-180), 180);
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
    ExpectNear(c->transform()->position(), {2, 0, 10});
    ExpectNear(c->transform()->forward(), {1, 0, 0});
    ExpectNear(p->transform()->InverseTransformPoint({2, 0, 10}), {0, 0, 1});
    c->transform()->SetPosition({0, 5, 10});
    ExpectNear(c->transform()->localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform* t = CreateGameObject("Eye")->transform();
    t->SetPosition({1, 1, 1});
    t->LookAt(Vector3{1, 1, 5});
    ExpectNear(t->forward(), {0, 0, 1});
    t->LookAt(Vector3{4, 5, 1});
    ExpectNear(t->forward(), {0.6f, 0.8f, 0});
    ExpectNear(t->right(), {0, 0, -1});
}

}  // namespace
}  // namespace sniper::test
