// The briefing camera: its flight from the mission's camera start point toward the
// mission's target, the follow step, and the narrower view below the high tier.
#include <gtest/gtest.h>

#include "mission/briefing/MissionSceneFixture.h"
#include "mission/briefing_cam_work.h"
#include "platform/camera/Camera.h"
#include "platform/object/Math.h"

namespace sniper::test {
namespace {

class BriefingCameraTest : public MissionSceneTest {
protected:
    GameObject* cameraObject() { return Find("BriefingCamera"); }
    briefing_cam_work* follower() { return cameraObject()->GetComponent<briefing_cam_work>(); }
    Camera* camera() { return cameraObject()->GetComponent<Camera>(); }
    const Transform* missionChild(int i) { return mission()->transform()->GetChild(i); }
};

TEST_F(BriefingCameraTest, AfterATenthOfASecondTheCameraStartsAtTheMissionsPointAndFollowsItsTarget) {
    PrepareFirstLaunch();
    StartScene();
    EXPECT_FALSE(follower()->target);
    trace.Clear();

    Advance(0.15f);
    ASSERT_TRUE(follower()->target);
    EXPECT_EQ(follower()->target.get(), missionChild(mission_briefing_script::kCameraTargetChild));
    EXPECT_EQ(trace.Count("sound", {{"clip", "complete_panel_whoosh"}}), 1u);

    // It closes in on the point behind and above the target and looks at it.
    const Transform* target = missionChild(mission_briefing_script::kCameraTargetChild);
    const Vector3 wanted = target->TransformPoint({0.0f, 3.0f, -3.0f});
    Advance(2.0f);
    const Transform* cam = cameraObject()->transform();
    EXPECT_LT(math::Distance(cam->position(), wanted), 0.05f);
    EXPECT_LT(math::Angle(cam->forward(), target->position() - cam->position()), 1.0f);
}

TEST_F(BriefingCameraTest, TheFirstStepStartsAtTheMissionsCameraPoint) {
    PrepareFirstLaunch();
    StartScene();
    // Stop the follow right after the jump to see where the flight starts.
    follower()->damping = 0.0f;
    follower()->rotationDamping = 0.0f;
    Advance(0.15f);
    const Transform* start = missionChild(mission_briefing_script::kCameraStartChild);
    EXPECT_LT(math::Distance(cameraObject()->transform()->position(), start->position()), 1e-4f);
    EXPECT_LT(math::Angle(cameraObject()->transform()->rotation(), start->rotation()), 0.01f);
}

// The briefing is drawn from its first frame: from the mission's camera point, not from
// the camera's place in the scene.
TEST_F(BriefingCameraTest, TheFirstFrameAlreadyShowsTheMissionFromItsCameraPoint) {
    PrepareFirstLaunch();
    StartScene();
    ASSERT_TRUE(mission());
    const Transform* start = missionChild(mission_briefing_script::kCameraStartChild);
    EXPECT_LT(math::Distance(cameraObject()->transform()->position(), start->position()), 1e-4f);
    EXPECT_LT(math::Angle(cameraObject()->transform()->rotation(), start->rotation()), 0.01f);
    EXPECT_FALSE(follower()->target);  // the flight has not started yet
}

TEST_F(BriefingCameraTest, ADesignerTargetedCameraKeepsItsOwnTarget) {
    PrepareFirstLaunch();
    LoadScene("MyLevels");
    follower()->main_cam = true;
    Frames(1);
    GameObject* mark = Load("name: Mark\nposition: [5, 0, 5]\n");
    follower()->target = mark->transform();
    Advance(0.2f);
    EXPECT_EQ(follower()->target.get(), mark->transform());
}

TEST_F(BriefingCameraTest, BelowTheHighTierTheBriefingViewIsNarrowerAndShorter) {
    struct Case {
        DeviceCalliber tier;
        float fov, far;
    };
    for (Case c : {Case{DeviceCalliber::lowDevice, 40, 400}, Case{DeviceCalliber::midDevice, 40, 400},
                   Case{DeviceCalliber::highDevice, 50, 1000}}) {
        _ads_manager::deviceCalliber = c.tier;
        PrepareFirstLaunch();
        StartScene();
        EXPECT_FLOAT_EQ(camera()->fieldOfView, c.fov) << static_cast<int>(c.tier);
        EXPECT_FLOAT_EQ(camera()->farClipPlane, c.far) << static_cast<int>(c.tier);
    }
}

// --- the follow step on its own -----------------------------------------------------------

class FollowStepTest : public GameFixture {
protected:
    FollowStepTest() {
        camera = Load("name: Cam\ncomponents:\n  - briefing_cam_work: {}\n");
        target = Load("name: Target\nposition: [0, 0, 10]\nrotation: [0, 90, 0]\n");
        follow = camera->GetComponent<briefing_cam_work>();
        follow->target = target->transform();
    }
    GameObject* camera = nullptr;
    GameObject* target = nullptr;
    briefing_cam_work* follow = nullptr;
};

TEST_F(FollowStepTest, EachStepMovesTheDampedFractionOfTheWay) {
    // Facing +x, "behind" is toward -x.
    const Vector3 wanted{-3.0f, 3.0f, 10.0f};
    follow->Step(0.1f);  // 0.1 × 5 = half the way
    EXPECT_LT(math::Distance(camera->transform()->position(), wanted * 0.5f), 1e-4f);
    follow->Step(1.0f);  // a fraction above 1 arrives, no overshoot
    EXPECT_LT(math::Distance(camera->transform()->position(), wanted), 1e-4f);
}

TEST_F(FollowStepTest, InFrontWhenNotFollowingBehind) {
    follow->followBehind = false;
    follow->Step(1.0f);
    EXPECT_LT(math::Distance(camera->transform()->position(), Vector3{3.0f, 3.0f, 10.0f}), 1e-4f);
}

TEST_F(FollowStepTest, WithoutSmoothRotationItLooksStraightAtTheTarget) {
    target->transform()->SetPosition({10, 0, 0});
    follow->smoothRotation = false;
    follow->damping = 0.0f;  // stays at the origin
    follow->Step(0.01f);
    EXPECT_LT(math::Angle(camera->transform()->forward(), Vector3{1, 0, 0}), 0.01f);
}

TEST_F(FollowStepTest, SmoothRotationTurnsPartOfTheWay) {
    target->transform()->SetPosition({10, 0, 0});
    follow->damping = 0.0f;
    follow->Step(0.05f);  // 0.05 × 10 = half of the quarter turn
    EXPECT_NEAR(math::Angle(camera->transform()->forward(), Vector3{1, 0, 0}), 45.0f, 0.5f);
    follow->Step(1.0f);
    EXPECT_LT(math::Angle(camera->transform()->forward(), Vector3{1, 0, 0}), 0.01f);
}

TEST_F(FollowStepTest, WithoutATargetNothingMoves) {
    follow->target = nullptr;
    follow->Step(1.0f);
    EXPECT_EQ(camera->transform()->position(), Vector3(0.0f));
}

}  // namespace
}  // namespace sniper::test
