// The actor figure: each pose family a player must tell apart reads differently.
#include <gtest/gtest.h>

#include "desktop/ActorPose.h"

namespace sniper::desktop {
namespace {

constexpr float kHeight = 1.8f, kWidth = 0.6f;

Vector3 PointOf(const Limb& limb, const Vector3& local) { return Vector3(limb.local * Vector4(local, 1)); }
/// The head's centre (the figure's second limb).
Vector3 Head(PoseFamily f, float t) { return PointOf(PoseFigure(f, t, kHeight, kWidth)[1], {0, 0, 0}); }
/// The right forearm's far end (the hand).
Vector3 Hand(PoseFamily f, float t) { return PointOf(PoseFigure(f, t, kHeight, kWidth).back(), {0, -0.5f, 0}); }

TEST(ActorPoseTest, StatesOfTheActorGraphsFallIntoTheirFamilies) {
    const std::pair<const char*, PoseFamily> cases[] = {
        {"DeathAnim3", PoseFamily::Death}, {"Run", PoseFamily::Run},         {"RunT", PoseFamily::Run},
        {"Chase", PoseFamily::Run},        {"Cover180", PoseFamily::Cover},  {"CrouchSneak", PoseFamily::Cover},
        {"WallSneakMirror", PoseFamily::Cover}, {"shooting_standing", PoseFamily::Shoot},
        {"PistolReady", PoseFamily::Shoot}, {"Fire", PoseFamily::Shoot},     {"SlowWalk", PoseFamily::Walk},
        {"Hit", PoseFamily::Hit},          {"Panic", PoseFamily::Panic},     {"Praying", PoseFamily::Pray},
        {"Idle", PoseFamily::Stand},       {"", PoseFamily::Stand},
    };
    for (const auto& [state, family] : cases) EXPECT_EQ(FamilyOfState(state), family) << state;
}

TEST(ActorPoseTest, DeathCoverRunAndShotAreToldApart) {
    const Vector3 standing = Head(PoseFamily::Stand, 0);
    EXPECT_NEAR(standing.y, 0.5f * kHeight - 0.1f, 0.15f);  // the head at the top of the body
    // Dead: the head ends on the ground, half a body away from where the feet stand.
    const Vector3 dead = Head(PoseFamily::Death, 1);
    EXPECT_LT(dead.y, -0.5f * kHeight + 0.3f);
    EXPECT_GT(std::abs(dead.z), 0.8f * kHeight);
    // Falling takes the death state's first part: half way in, the head is between.
    EXPECT_GT(Head(PoseFamily::Death, 0.25f).y, dead.y + 0.2f);
    // In cover the head is well below the standing head.
    EXPECT_LT(Head(PoseFamily::Cover, 0).y, standing.y - 0.5f);
    // Shooting: the hands are up in front at shoulder height.
    const Vector3 aiming = Hand(PoseFamily::Shoot, 0);
    EXPECT_GT(aiming.z, 0.3f * kHeight);
    EXPECT_GT(aiming.y, 0.1f * kHeight);
    EXPECT_LT(Hand(PoseFamily::Stand, 0).y, 0);
    // Running: the legs swing wide and apart, and the pose moves with time.
    auto footZ = [](float t, int leg) { return PointOf(PoseFigure(PoseFamily::Run, t, kHeight, kWidth)[3 + 4 * leg], {0, -0.5f, 0}).z; };
    EXPECT_GT(std::abs(footZ(0.25f, 0) - footZ(0.25f, 1)), 0.5f);
    EXPECT_NE(Head(PoseFamily::Run, 0).z, Head(PoseFamily::Stand, 0).z);  // leaning into the run
}

}  // namespace
}  // namespace sniper::desktop
