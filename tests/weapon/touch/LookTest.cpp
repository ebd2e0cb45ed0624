// The look controller under the touch controller: swipes turn the view by the stored
// sensitivity inside the allowed arc, the view glides to a stop after the finger lifts,
// the gun's kick fades, and the runner's "aim" turns the view as a swipe would.
#include <cmath>
#include <limits>
#include <string>

#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "weapon/FPSController.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/touch/TouchFixture.h"

namespace sniper::test {
namespace {

// Marks an angle with no fixed expectation. Zero could not serve, since it is a real expected
// value in the table. NaN is unequal even to itself, so it has to be tested with std::isnan.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

class LookTest : public TouchTest {
protected:
    // The mode is a static that outlives the test. Without the reset, a test that sets it to 1
    // would change the arc rules for the tests after it.
    ~LookTest() override { mode_selection_script::game_mode_number = 0; }
};

// --- swipes and the arc -----------------------------------------------------------------

struct SwipeCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    float startPitch;   // x Euler angle of the rig (positive looks down, 355 is 5 up)
    float dx, dy;       // pixels, over one second
    float yaw, pitch;   // the accumulated angles after the glide; NaN: the swipe's own turn
};

// The default sensitivity 0.75 turns 600 px in one second by about 7.5 degrees.
const SwipeCase kSwipes[] = {
    {"small_right", 10, 600, 0, kNone, 0},
    {"small_left", 10, -600, 0, kNone, 0},
    {"small_up", 10, 0, 600, 0, kNone},
    {"small_down", 10, 0, -600, 0, kNone},
    {"far_right_pitched_down", 10, 20000, 0, 60, 0},
    {"far_left_pitched_down", 10, -20000, 0, -40, 0},
    {"far_right_level", 0, 20000, 0, 50, 0},
    {"far_left_level", 0, -20000, 0, -50, 0},
    {"far_up", 0, 0, 20000, 0, 60},
    {"far_down", 0, 0, -20000, 0, -60},
    {"far_right_pitched_up", 355, 20000, 0, 45, 0},
    {"far_left_pitched_up", 355, -20000, 0, -55, 0},
    {"far_diagonal", 10, 20000, -20000, 60, -60},
};

class SwipeTable : public LookTest, public ::testing::WithParamInterface<SwipeCase> {};

// The yaw arc is 50 degrees to each side, shifted by the starting pitch read as a signed angle. A
// pitch of 10 gives -40 to 60, a level view -50 to 50, and 355, which counts as -5, gives -55 to
// 45. The pitch arc stays at -60 to 60 for each start in the table.
TEST_P(SwipeTable, TurnsTheViewWithinItsArc) {
    const SwipeCase& c = GetParam();
    MakeRig({.pitch = c.startPitch});
    Swipe(c.dx, c.dy, 1.0f);
    Advance(2.0f);  // the glide dies out

    // The swipe's own turn: pixels × sensitivity / 60 at 60 frames a second, give or
    // take the glide of its last frame's movement (10 px / 5 × 0.75).
    const float s = keys::kSensitivityDefault;
    auto own = [&](float px) { return px * s / 60.0f; };
    // For 600 px the swipe's own turn is 7.5 degrees and the slack 1.51, so a result between about
    // 6 and 9 passes.
    const float slack = 10.0f / 5.0f * s + 0.01f;
    // A clamped angle lands exactly on its limit and is compared as such; an unclamped one
    // includes some glide and needs the slack.
    if (std::isnan(c.yaw))
        EXPECT_NEAR(look()->rotationX, own(c.dx), slack);
    else
        EXPECT_FLOAT_EQ(look()->rotationX, c.yaw);
    if (std::isnan(c.pitch))
        EXPECT_NEAR(look()->rotationY, own(c.dy), slack);
    else
        EXPECT_FLOAT_EQ(look()->rotationY, c.pitch);
    if (!std::isnan(c.yaw) && c.yaw != 0) {
        EXPECT_GT(std::abs(look()->rotationX), std::abs(own(c.dx)) / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Swipes, SwipeTable, ::testing::ValuesIn(kSwipes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookTest, ALevelViewTurnsByTheAccumulatedYawAndPitch) {
    MakeRig();
    Swipe(20000, 0, 1.0f);
    Advance(1.0f);
    EXPECT_NEAR(heading(), 50.0f, 0.01f);
    EXPECT_NEAR(elevation(), 0.0f, 0.01f);
    // The second swipe starts with the yaw already at its limit, so it also exercises pitch on a
    // view that is turned sideways.
    Swipe(0, 20000, 1.0f);
    Advance(1.0f);
    EXPECT_NEAR(elevation(), 60.0f, 0.01f);
    // Turning about the view's own up axis keeps the horizon level: no roll.
    EXPECT_NEAR(Find("Player/Rig/MainCamera")->transform()->right().y, 0.0f, 1e-4f);
}

// The rig's starting tilt must be carried into the controller's first turns; a controller that
// began from a level view would drop these 5 degrees at once.
TEST_F(LookTest, AViewStartingTiltedUpKeepsItsDirectionOnTheFirstFrames) {
    MakeRig({.pitch = 355});
    const float heading0 = heading(), elevation0 = elevation();
    Frames(10);
    EXPECT_NEAR(heading(), heading0, 1e-3f);
    EXPECT_NEAR(elevation(), elevation0, 1e-3f);
    EXPECT_NEAR(elevation0, 5.0f, 1e-3f);
    // The arc shifts with the tilt: -50 - 5 and 50 - 5.
    EXPECT_FLOAT_EQ(look()->minimumX, -55.0f);
    EXPECT_FLOAT_EQ(look()->maximumX, 45.0f);
}

TEST_F(LookTest, CampaignMission37LetsTheViewTurnAllTheWayRound) {
    // The mission number and the mode are set before the rig is built, so that the controller sees
    // them from its first frame.
    Prefs().SetInt(keys::level_num, 37);
    mode_selection_script::game_mode_number = 0;
    MakeRig({.pitch = 10});
    Swipe(20000, 0, 1.0f);
    Advance(1.0f);
    // The swipe is worth 20000 × 0.75 / 60 = 250 degrees. The usual arc would have stopped it at
    // 60.
    EXPECT_GT(look()->rotationX, 200.0f);
    EXPECT_FLOAT_EQ(look()->rotationY, 0.0f);
}

TEST_F(LookTest, Mission37OfAnotherModeKeepsTheArc) {
    Prefs().SetInt(keys::level_num, 37);
    // The number 37 is not enough by itself: with mode 1 the same swipe meets the usual limit for
    // a starting pitch of 10.
    mode_selection_script::game_mode_number = 1;
    MakeRig({.pitch = 10});
    Swipe(20000, 0, 1.0f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(look()->rotationX, 60.0f);
}

TEST_F(LookTest, LateCampaignMissionsHoldTheSwipeForTheirFirstHundredthOfASecond) {
    auto firstFrames = [this](int levelNum) {
        Prefs().SetInt(keys::level_num, levelNum);
        // Without warm-up frames the counted frames are the first ones the controller runs; a
        // warm-up would use up the short hold before the test could see it.
        MakeRig({.warmupFrames = 0});
        touch()->pointer_x = 4;
        touch()->touched(true);
        // One frame of 4 ms lies inside the hold. Two more bring the total to 12 ms, past the
        // hundredth of a second, so the second reading shows the released input.
        Frames(1, 0.004f);
        const float first = look()->mouseDirection.x;
        Frames(2, 0.004f);
        const float later = look()->mouseDirection.x;
        // The next call builds another Player and looks it up by path, so this one must be gone by
        // then.
        Destroy(Find("Player"));
        Frames(1);
        return Vector2{first, later};
    };
    // A movement of 4 px at the default sensitivity of 0.75 gives 3. Mission 35 starts with 0 and
    // 34 does not, which fixes where the late missions begin.
    EXPECT_EQ(firstFrames(35), (Vector2{0.0f, 3.0f}));
    EXPECT_EQ(firstFrames(34), (Vector2{3.0f, 3.0f}));
}

// --- sensitivity --------------------------------------------------------------------------

TEST_F(LookTest, WithoutAStoredSensitivityTheSwipeUsesThreeQuarters) {
    MakeRig();
    EXPECT_FLOAT_EQ(touch()->mobileSensitivity, 0.75f);
}

TEST_F(LookTest, TheSameSwipeTurnsTwiceAsFarAtTwiceTheSensitivity) {
    auto turn = [this](float sensitivity) {
        Prefs().SetFloat(keys::sensitiveSlider, sensitivity);
        MakeRig();
        // At sensitivity 0.4 this gives about 6 degrees of yaw and -3 of pitch, and twice that at
        // 0.8. Both stay well inside the arc; a clamp would spoil the ratio.
        Swipe(900, -450, 1.5f);
        Advance(2.0f);
        const Vector2 angles{look()->rotationX, look()->rotationY};
        Destroy(Find("Player"));
        Frames(1);
        return angles;
    };
    const Vector2 slow = turn(0.4f);
    const Vector2 fast = turn(0.8f);
    // These two checks rule out a view that does not turn at all, since 0 is also twice 0.
    EXPECT_GT(slow.x, 1.0f);
    EXPECT_LT(slow.y, -0.5f);
    EXPECT_NEAR(fast.x, 2 * slow.x, 1e-3f);
    EXPECT_NEAR(fast.y, 2 * slow.y, 1e-3f);
}

TEST_F(LookTest, ASteadyFingerTurnsByPixelsTimesSensitivityTimesFrameTime) {
    Prefs().SetFloat(keys::sensitiveSlider, 1.2f);
    MakeRig();
    Vector2 at = centre();
    HoldFinger(at);
    // The landing frame carries no movement yet, so a few steady steps go by before the turn is
    // measured.
    for (int i = 0; i < 3; ++i) HoldFinger(at += Vector2{12, 0});
    // 12 px a frame: 12 / 5 × 1.2 × 5 × 1/60 = 0.24 degrees a frame.
    for (int i = 0; i < 5; ++i) {
        const float before = look()->rotationX;
        HoldFinger(at += Vector2{12, 0});
        EXPECT_NEAR(look()->rotationX - before, 0.24f, 1e-4f);
    }
    // The gun's multiplier (zoom) slows the same movement.
    look()->sensitivityXMult = 0.25f;
    const float before = look()->rotationX;
    HoldFinger(at += Vector2{12, 0});
    // A quarter of the 0.24 degrees seen before.
    EXPECT_NEAR(look()->rotationX - before, 0.06f, 1e-4f);
}

// --- glide ------------------------------------------------------------------------------------

TEST_F(LookTest, AfterTheFingerLiftsTheViewGlidesToAStop) {
    MakeRig();
    Swipe(600, 0, 1.0f);
    float last = look()->rotationX;
    // Starts at the largest float so that the first step passes the comparison with its
    // predecessor.
    float lastStep = std::numeric_limits<float>::max();
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Each step must be positive and smaller than the one before it, so neither a sudden stop
        // nor a constant drift passes.
        const float step = look()->rotationX - last;
        EXPECT_GT(step, 0.0f) << "frame " << i << " after the lift";
        EXPECT_LT(step, lastStep) << "frame " << i << " after the lift";
        lastStep = step;
        last = look()->rotationX;
    }
    Advance(3.0f);
    const float settled = look()->rotationX;
    Advance(1.0f);
    EXPECT_NEAR(look()->rotationX, settled, 1e-4f);
    EXPECT_FALSE(touch()->touched_bool);
}

TEST_F(LookTest, AFingerLandingStopsTheGlideAndAStillFingerHoldsTheView) {
    MakeRig();
    Swipe(600, 0, 0.5f);
    Frames(2);
    HoldFinger(centre());  // a new finger lands: the input is its movement, none yet
    // Read after the landing frame, so the glide up to that point is included and whatever follows
    // counts as unwanted drift.
    const float landed = look()->rotationX;
    for (int i = 0; i < 30; ++i) HoldFinger(centre());
    EXPECT_NEAR(look()->rotationX, landed, 1e-2f);
    // Lifting a finger that lay still must not start a new glide or revive the old one.
    LiftFinger();
    Advance(0.5f);
    EXPECT_NEAR(look()->rotationX, landed, 1e-2f);
}

TEST_F(LookTest, NoSwipeWhileTheHudControlsAreHidden) {
    MakeRig({.hud = true});
    controllerPanel()->SetActive(false);  // briefing, pause or a result panel
    Swipe(600, 300, 1.0f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(look()->rotationX, 0.0f);
    EXPECT_FLOAT_EQ(look()->rotationY, 0.0f);

    controllerPanel()->SetActive(true);
    // The same swipe now gives about 7.5 degrees of yaw and 3.75 of pitch, so the zeros above came
    // from the hidden panel and not from the gesture.
    Swipe(600, 300, 1.0f);
    EXPECT_GT(look()->rotationX, 5.0f);
    EXPECT_GT(look()->rotationY, 2.5f);
}

TEST_F(LookTest, OnlyAFingerLandingOnTheSwipeAreaTurnsTheView) {
    MakeRig({.hud = true});
    // The swipe area covers the left 70 % of the screen; the fire side is not part of it.
    Vector2 at{1700, 300};
    // The landing point decides whether the swipe counts; the movement that follows cannot start
    // one.
    HoldFinger(at);
    for (int i = 0; i < 30; ++i) HoldFinger(at += Vector2{-10, 5});
    LiftFinger();
    Advance(1.0f);
    EXPECT_FLOAT_EQ(look()->rotationX, 0.0f);
    EXPECT_FALSE(touch()->touched_bool);

    at = {400, 300};  // moving out of the area keeps the swipe going until the lift
    HoldFinger(at);
    for (int i = 0; i < 30; ++i) HoldFinger(at += Vector2{30, 0});
    // Thirty steps of 30 px are worth about 11 degrees (900 × 0.75 / 60).
    EXPECT_GT(look()->rotationX, 5.0f);
    LiftFinger();
    EXPECT_FALSE(touch()->touched_bool);
}

TEST_F(LookTest, TheHudSwipeAreaFlagAloneTurnsTheView) {
    MakeRig();
    // No finger is on the screen in this test, so nothing replaces the 4 and it acts as a constant
    // movement for as long as the flag is up.
    touch()->pointer_x = 4;  // the last movement read from a finger
    touch()->touched(true);
    Advance(1.0f);
    // 4 × 0.75 × 5 degrees a second.
    EXPECT_NEAR(look()->rotationX, 15.0f, 0.3f);
    touch()->touched(false);
    Advance(2.0f);
    const float settled = look()->rotationX;
    Advance(1.0f);
    EXPECT_NEAR(look()->rotationX, settled, 1e-4f);
}

// --- kick ---------------------------------------------------------------------------------------

TEST_F(LookTest, TheKickRaisesTheViewAndFadesByATwentiethEachFrame) {
    MakeRig();
    look()->Stun(10);
    Frames(1);
    // The fade runs before the view is turned, so the first frame already shows 10 × 0.95 and
    // never the full 10.
    EXPECT_FLOAT_EQ(look()->stunY, 9.5f);
    EXPECT_NEAR(elevation(), 9.5f, 1e-3f);
    Frames(9);
    EXPECT_NEAR(look()->stunY, 10 * std::pow(0.95f, 10.0f), 1e-4f);
    // Three seconds are 180 frames at 60 a second, which leaves about 0.0006 degrees of the kick,
    // below the tolerance.
    Advance(3.0f);
    EXPECT_NEAR(elevation(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(look()->rotationY, 0.0f);  // the kick never adds to the aimed pitch
}

TEST_F(LookTest, TheKickRidesOnTopOfTheClampedPitch) {
    MakeRig();
    Swipe(0, 20000, 1.0f);
    Advance(1.0f);
    look()->Stun(8);
    Frames(1);
    EXPECT_FLOAT_EQ(look()->rotationY, 60.0f);
    // The limit applies to the aimed pitch alone. The kick, 8 × 0.95 = 7.6 after one frame, is
    // added afterwards and may lift the view past 60.
    EXPECT_NEAR(elevation(), 60.0f + 7.6f, 1e-2f);
}

// --- clamp helper -----------------------------------------------------------------------------

TEST(ClampAngle, WrapsOneTurnThenClamps) {
    struct Case { float angle, min, max, expected; };
    // At most one turn is taken off or added, and only beyond 360 either way: 725 becomes 365 and
    // is then clamped to 360. The wrap ignores the range, so 400 becomes 40 and ends at 310
    // although it lay inside 310 to 410.
    const Case cases[] = {
        {30, -40, 60, 30},   {100, -40, 60, 60},  {-50, -40, 60, -40},
        {370, -40, 60, 10},  {-370, -40, 60, -10}, {400, 310, 410, 310},
        {0, 310, 410, 310},  {725, -360, 360, 360},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FPSController::ClampAngle(c.angle, c.min, c.max), c.expected)
            << c.angle << " in [" << c.min << ", " << c.max << "]";
}

// --- aim and cameras --------------------------------------------------------------------------

TEST_F(LookTest, AimTurnsTheViewToTheObjectAndHoldsIt) {
    MakeRig({.pitch = 10});
    GameObject* target = Load("name: Target\nposition: [8, 4, 20]\n");
    ASSERT_TRUE(engine.input().aimHandler);
    engine.input().aimHandler(target);
    const Transform* cam = Find("Player/Rig/MainCamera")->transform();
    const Vector3 wanted = glm::normalize(target->transform()->position() - cam->position());
    // Checked without running a frame: the handler turns the view itself.
    EXPECT_LT(math::Angle(cam->forward(), wanted), 0.05f);
    // The controller sets the view from its accumulated angles, so the aim must be stored there
    // too or the following frames would turn the view back.
    Frames(30);
    EXPECT_LT(math::Angle(cam->forward(), wanted), 0.05f);
}

TEST_F(LookTest, AimStopsAtTheEdgeOfTheArc) {
    MakeRig();
    // The object lies at the camera's height, about 93 degrees to the left, far beyond the limit
    // of -50 for a level start.
    GameObject* behind = Load("name: Behind\nposition: [-20, 1.5, -1]\n");
    engine.input().aimHandler(behind);
    Frames(1);
    EXPECT_FLOAT_EQ(look()->rotationX, -50.0f);
    EXPECT_NEAR(heading(), -50.0f, 1e-2f);
}

TEST_F(LookTest, AimAtAnObjectWithAColliderPointsAtItsMiddle) {
    MakeRig();
    GameObject* body = Load(R"(
name: Body
position: [0, 0, 10]
components: [ {BoxCollider: {center: [0, 1.5, 0], size: [0.5, 1.8, 0.3]}} ]
)");
    engine.input().aimHandler(body);
    // The collider's middle is 1.5 above the ground, level with the camera. Aiming at the object's
    // origin instead would look down by about 8.5 degrees.
    EXPECT_NEAR(elevation(), 0.0f, 1e-2f);
    EXPECT_NEAR(heading(), 0.0f, 1e-2f);
}

TEST_F(LookTest, WithoutTheLookControllerAimFallsBackToTheRunner) {
    MakeRig();
    ASSERT_TRUE(engine.input().aimHandler);
    Destroy(Find("Player"));
    Frames(1);
    // The handler must go away with its controller, or a later aim would call into a destroyed
    // object.
    EXPECT_FALSE(engine.input().aimHandler);
}

TEST_F(LookTest, TheLookControllerTakesTheBriefingCamerasAndHidesTheGunView) {
    Load(R"(
name: Briefing
components:
  - mission_briefing_script: { fps_camera: FpsCam, GunViewCamera: GunCam }
children:
  - name: FpsCam
    components: [ {Camera: {}} ]
  - name: GunCam
    components: [ {Camera: {}} ]
)");
    // The briefing is loaded first so that its cameras exist by the time the controller looks for
    // them.
    MakeRig();
    Camera* gunCam = Find("Briefing/GunCam")->GetComponent<Camera>();
    ASSERT_EQ(look()->GunView.get(), gunCam);
    EXPECT_EQ(look()->FPSCamera.get(), Find("Briefing/FpsCam")->GetComponent<Camera>());
    // Despite the method's name, the argument is the new enabled state of the gun camera: false
    // hides the gun and true shows it.
    look()->HideGun(false);
    EXPECT_FALSE(gunCam->IsEnabled());
    look()->HideGun(true);
    EXPECT_TRUE(gunCam->IsEnabled());
}

TEST_F(LookTest, RecentringMakesTheCurrentViewTheMiddleOfTheArc) {
    MakeRig();
    Swipe(20000, 0, 1.0f);
    Advance(1.0f);
    const float heading0 = heading();
    // The yaw reached so far moves into the base direction and the accumulated angle returns to 0,
    // so the view itself must not jump.
    look()->camera_values();
    Frames(5);
    EXPECT_NEAR(heading(), heading0, 1e-2f);
    EXPECT_FLOAT_EQ(look()->rotationX, 0.0f);
    Swipe(20000, 0, 1.0f);
    Advance(1.0f);
    // The second swipe gets a fresh arc around the new middle: 50 degrees from before plus another
    // 50.
    EXPECT_NEAR(heading(), 100.0f, 1e-2f);
}

}  // namespace
}  // namespace sniper::test
