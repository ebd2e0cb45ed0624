/*
 * Tests how the main camera is chosen, how screen and viewport points turn into rays and back, and
 * how camera fields load from content. Most tests place one camera, ask it for a ray or a
 * projected point, and compare that with the axes of its transform. The pixel values assume a
 * screen of 1920 by 1080.
 */
#include <gtest/gtest.h>

#include "platform/camera/CameraFixture.h"

namespace sniper {
namespace {

using CameraTest = CameraFixture;

constexpr float kEps = 1e-4f;

// Compares one axis at a time, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The first three cameras each miss one condition: the tag, the enabled component, the active
// object. Of the two that qualify, the one created earlier wins.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    MakeCamera("Untagged");
    Camera* disabled = MakeCamera("Disabled", "MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera("Inactive", "MainCamera");
    inactive->gameObject()->SetActive(false);
    Camera* gun = MakeCamera("GunCamera", "MainCamera");
    Camera* briefing = MakeCamera("BriefingCamera", "MainCamera");
    EXPECT_EQ(Camera::main(), gun);

    gun->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), briefing);
    // Changes of tag, activity and enabled state show in main() at once; the destruction further
    // down is followed by a frame first.
    briefing->gameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
    Destroy(disabled->gameObject());
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenCentreRayGoesFromTheCameraAlongItsForward) {
    Camera* camera = MakeCamera("Scope", "MainCamera");
    camera->transform()->SetPosition({3, 2, -5});
    // All three angles are set so that roll is covered too: it turns the image but must not move
    // the centre ray.
    camera->transform()->SetEulerAngles({20, 135, 10});
    ViewRay ray = camera->ScreenPointToRay(engine.input().screenSize * 0.5f);
    ExpectNear(ray.origin, {3, 2, -5});
    ExpectNear(ray.direction, camera->transform()->forward());
}

TEST_F(CameraTest, ViewportEdgesAreHalfTheFieldOfViewFromForward) {
    Camera* camera = MakeCamera("Scope");
    camera->fieldOfView = 40;
    camera->transform()->SetEulerAngles({0, 90, 0});
    float aspect = 1920.0f / 1080.0f;
    // fieldOfView is the vertical angle, so the horizontal half is widened through the tangent:
    // tan 20° is 0.364, times 16/9 is 0.647, which is the tangent of about 32.9°.
    float halfHorizontal = std::atan(std::tan(20 * math::kDeg2Rad) * aspect) * math::kRad2Deg;
    Vector3 forward = camera->transform()->forward();
    EXPECT_NEAR(math::Angle(camera->ViewportPointToRay({0.5f, 1}).direction, forward), 20, 1e-3);
    EXPECT_NEAR(math::Angle(camera->ViewportPointToRay({1, 0.5f}).direction, forward), halfHorizontal, 1e-3);
    // An angle has no sign, so this check and the next one tell up from down and right from left.
    EXPECT_GT(camera->ViewportPointToRay({0.5f, 1}).direction.y, 0) << "viewport y grows upwards";
    EXPECT_GT(glm::dot(camera->ViewportPointToRay({1, 0.5f}).direction, camera->transform()->right()), 0);
}

TEST_F(CameraTest, WorldToScreenPointInvertsScreenPointToRay) {
    Camera* camera = MakeCamera("Scope");
    camera->transform()->SetPosition({1, 5, 2});
    camera->transform()->SetEulerAngles({15, 300, 0});
    // The full screen, a view half off the left edge, and a smaller view. The last spans x 960 to
    // 1920 and y 270 to 810, so (100, 900) lies outside it and still has to survive the round
    // trip.
    for (ViewportRect rect : {ViewportRect{}, ViewportRect{-0.5f, 0, 1, 1}, ViewportRect{0.5f, 0.25f, 0.5f, 0.5f}}) {
        camera->rect = rect;
        for (Vector2 screen : {Vector2{960, 540}, Vector2{100, 900}, Vector2{1800, 30}}) {
            ViewRay ray = camera->ScreenPointToRay(screen);
            Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(50));
            EXPECT_NEAR(back.x, screen.x, 0.05f);
            EXPECT_NEAR(back.y, screen.y, 0.05f);
            // A positive z means that the point lies in front of the camera.
            EXPECT_GT(back.z, 0);
        }
    }
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnItsPartOfTheScreen) {
    Camera* camera = MakeCamera("Split");
    // Left half pushed off screen: the screen's left edge is the view's centre.
    camera->rect = {-0.5f, 0, 1, 1};
    // The view spans x from -960 to 960, so its centre is at pixel 0.
    ExpectNear(camera->ScreenPointToRay({0, 540}).direction, camera->transform()->forward());
    // The camera was not moved or turned, so a point on the z axis lies straight ahead of it.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, 0, 1e-3);

    // Right half of the screen: its centre is the view's centre, with half the aspect.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_NEAR(camera->aspect(), 960.0f / 1080.0f, 1e-5);
    // The view starts at 960 and is 960 wide, which puts its centre at 1440.
    ExpectNear(camera->ScreenPointToRay({1440, 540}).direction, camera->transform()->forward());
}

TEST_F(CameraTest, CameraFieldsLoadFromContent) {
    std::vector<ContentError> errors;
    GameObject* go = engine.content().LoadObjectFromText(R"(name: BriefCamera
tag: MainCamera
components:
  - Camera: { fieldOfView: 40, farClipPlane: 400, rect: [-0.5, 0, 1, 1], depth: 2 }
)", nullptr, &errors);
    ASSERT_TRUE(go) << (errors.empty() ? "" : errors.front().ToString());
    Camera* camera = go->GetComponent<Camera>();
    // The tag comes from the content too, and the camera is found without stepping a frame.
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(camera->fieldOfView, 40);
    EXPECT_EQ(camera->farClipPlane, 400);
    EXPECT_EQ(camera->rect, (ViewportRect{-0.5f, 0, 1, 1}));

    errors.clear();
    // A rect takes four numbers; with two the load returns no object and reports the component's
    // line.
    EXPECT_FALSE(engine.content().LoadObjectFromText("name: Bad\ncomponents:\n  - Camera: { rect: [0, 1] }\n",
                                                    nullptr, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 3);
}

}  // namespace
}  // namespace sniper
