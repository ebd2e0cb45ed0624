// The small components around the bullet camera: the mission trigger volumes that react to
// a flying bullet, the camera components and the movers.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "actors/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "support/GameFixture.h"
#include "weapon/CameraShake.h"
#include "weapon/CameraZoominEffect.h"
#include "weapon/MoveBullet.h"
#include "weapon/bulletcam/BulletCamFixture.h"

namespace sniper::test {
namespace {

// Each test loads a small scene, runs a frame so that its components set themselves up, then
// mostly sends a body through a trigger volume with Fly and reads the outcome from animators,
// agents or active flags. Both lookups use the result of Find unchecked, so a path must match the
// loaded scene exactly.
class BulletCamParts : public GameFixture {
protected:
    /// A small flying body with a trigger, tagged `tag`, that crosses z = 0 to z = 10
    /// along x = 0 within a few frames.
    GameObject* Fly(const std::string& tag) {
        // The raw string opens with a line break, which ends the tag's line; the tag therefore has
        // to stay last in the joined part.
        GameObject* go = Load("name: Flyer\ntag: " + tag + R"(
position: [0, 1, -2]
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - SphereCollider: { radius: 0.05, isTrigger: true }
)");
        Frames(1);
        Rigidbody* body = go->GetComponent<Rigidbody>();
        // The targets run from z = -1 to z = 10 in steps of one unit. The volumes in these scenes
        // are one unit deep around z = 5, so i = 7 aims at their middle; a longer step could jump
        // over them.
        for (int i = 1; i <= 12; ++i) {
            body->MovePosition({0, 1, -2 + i});
            Frames(1);
        }
        // The flyer is left standing past the volume, and a caller that wants it gone must destroy
        // it.
        return go;
    }
    Animator* AnimatorAt(const std::string& path) { return Find(path)->GetComponent<Animator>(); }
    NavMeshAgent* AgentAt(const std::string& path) { return Find(path)->GetComponent<NavMeshAgent>(); }
};

/// Three talkers and a trigger volume carrying component `cls` wired to their animators.
std::string ThreeTalkers(const std::string& cls) {
    // The part after the # picks a component of the named object, so these fields receive the
    // Animator itself. The mission 2 and 3 volumes below are given plain object names instead.
    return R"(
name: Street
children:
  - { name: A, components: [ { Animator: {} } ] }
  - { name: B, components: [ { Animator: {} } ] }
  - { name: C, components: [ { Animator: {} } ] }
  - name: Volume
    position: [0, 1, 5]
    components:
      - BoxCollider: { isTrigger: true, size: [2, 2, 1] }
      - )" + cls + R"(: { anim1: "A#Animator", anim2: "B#Animator", anim3: "C#Animator" }
)";
}

// The two components differ only in who is talking beforehand: all three, or just the middle one.
// The bullet makes all three run in both cases.
TEST_F(BulletCamParts, TheTalkersTurnAndRunWhenTheBulletFliesThroughTheirVolume) {
    struct Case {
        const char* cls;
        bool talk1, talk2, talk3;
    };
    for (const Case& c : {Case{"bullet_trigger", true, true, true}, Case{"bullet_trigger_level_22", false, true, false}}) {
        SCOPED_TRACE(c.cls);
        GameObject* street = Load(ThreeTalkers(c.cls));
        Frames(1);
        // Nothing has flown yet, so the talk flags come from the component's own start and not
        // from a collision.
        EXPECT_EQ(AnimatorAt("Street/A")->GetBool("talk"), c.talk1);
        EXPECT_EQ(AnimatorAt("Street/B")->GetBool("talk"), c.talk2);
        EXPECT_EQ(AnimatorAt("Street/C")->GetBool("talk"), c.talk3);

        // The untagged body takes the same path first, so the tag is the only difference between
        // the two flights. The order matters: once the flag is set, a later body could not show
        // that it was ignored.
        Destroy(Fly("Untagged"));
        EXPECT_FALSE(AnimatorAt("Street/A")->GetBool("turn_run_0"));
        Destroy(Fly("Bullet"));
        for (const char* who : {"Street/A", "Street/B", "Street/C"}) EXPECT_TRUE(AnimatorAt(who)->GetBool("turn_run_0")) << who;
        // The next round loads another Street and looks it up by the same paths, so the old one
        // has to be gone by then.
        Destroy(street);
        Frames(1);
    }
}

TEST_F(BulletCamParts, TheWhizVolumeAlertsItsGunmanOnlyWhenTheBulletFliesThrough) {
    Load(R"(
name: Street
children:
  - { name: Gunman, components: [ { Animator: {} }, { Enemy: {} } ] }
  - name: Volume
    position: [0, 1, 5]
    components:
      - BoxCollider: { isTrigger: true, size: [2, 2, 1] }
      - bullet_hit_alert: { enemy: Gunman }
)");
    Frames(1);
    Enemy* gunman = Find("Street/Gunman")->GetComponent<Enemy>();
    Destroy(Fly("Untagged"));
    EXPECT_FALSE(gunman->FollowPlayer);
    Destroy(Fly("Bullet"));
    EXPECT_TRUE(gunman->FollowPlayer) << "alerted: it turns on the player and gives chase";
}

TEST_F(BulletCamParts, MissionTwosGoalSwapsBackAndItsCharactersRunOffAtSpeedFour) {
    Load(R"(
name: Street
children:
  - { name: A, components: [ { Animator: {} }, { NavMeshAgent: { speed: 1 } } ] }
  - { name: B, components: [ { Animator: {} }, { NavMeshAgent: { speed: 1 } } ] }
  - { name: C, components: [ { Animator: {} }, { NavMeshAgent: { speed: 1 } } ] }
  - { name: Goal1 }
  - { name: Goal2, active: false }
  - name: Volume
    position: [0, 1, 5]
    components:
      - BoxCollider: { isTrigger: true, size: [2, 2, 1] }
      - bullet_trigger_level2: { anim1: A, anim2: B, anim3: C, goal_1_1: Goal1, goal_1_2: Goal2 }
)");
    Frames(1);
    // Goal1 was loaded active and Goal2 inactive, so the volume has already swapped them in its
    // first frame; the bullet swaps them back.
    EXPECT_FALSE(Find("Street/Goal1")->activeSelf());
    EXPECT_TRUE(Find("Street/Goal2")->activeSelf());

    Fly("Bullet");
    EXPECT_TRUE(Find("Street/Goal1")->activeSelf());
    EXPECT_FALSE(Find("Street/Goal2")->activeSelf());
    for (const char* who : {"Street/A", "Street/B", "Street/C"}) {
        EXPECT_TRUE(AnimatorAt(who)->GetBool("turn_run_0")) << who;
        // The agents were loaded with speed 1, so a 4 can only have been set since.
        EXPECT_FLOAT_EQ(AgentAt(who)->speed, 4.0f) << who;
    }
}

// Two tests share this scene: one lets the clock run with no bullet, the other sends the bullet
// before the clock matters. The agents are loaded enabled and at speed 1, so every other value
// seen later was set at run time.
const char* kMissionThree = R"(
name: Street
children:
  - { name: A, components: [ { Animator: {} }, { NavMeshAgent: { speed: 1 } } ] }
  - { name: B, components: [ { Animator: {} }, { NavMeshAgent: { speed: 1 } } ] }
  - { name: IntroCam }
  - name: Volume
    position: [0, 1, 5]
    components:
      - BoxCollider: { isTrigger: true, size: [2, 2, 1] }
      - bullet_trigger_level3: { anim1: A, anim2: B, cam: IntroCam }
)";

TEST_F(BulletCamParts, MissionThreeReleasesTheSecondCharacterAfterFiveSecondsAndTheCameraThreeLater) {
    Load(kMissionThree);
    Frames(1);
    EXPECT_FALSE(AgentAt("Street/A")->IsEnabled());
    EXPECT_FALSE(AgentAt("Street/B")->IsEnabled());

    // 4.9 and then 0.2 more seconds put the two checks on either side of the five-second mark.
    Advance(4.9f);
    EXPECT_FALSE(AgentAt("Street/B")->IsEnabled());
    Advance(0.2f);
    EXPECT_TRUE(AgentAt("Street/B")->IsEnabled());
    EXPECT_TRUE(AnimatorAt("Street/B")->GetBool("turn_run_0"));
    EXPECT_FLOAT_EQ(AgentAt("Street/A")->speed, 4.0f);
    // The first character has been given its speed but still stands: setting the speed does not
    // release it, and the timer frees only the second one.
    EXPECT_FALSE(AgentAt("Street/A")->IsEnabled());
    EXPECT_TRUE(Find("Street/IntroCam")->activeSelf());
    // This brings the clock to 8.1 seconds, just past five plus three.
    Advance(3.0f);
    EXPECT_FALSE(Find("Street/IntroCam")->activeSelf());
}

TEST_F(BulletCamParts, MissionThreesCharactersRunAtSpeedThreeOnceTheBulletPasses) {
    Load(kMissionThree);
    Frames(1);
    // The flight takes thirteen frames, far less than five seconds at any ordinary frame rate, so
    // it is the bullet and not the timer that releases both characters. Speed 3 instead of 4 also
    // tells the two routes apart.
    Fly("Bullet");
    for (const char* who : {"Street/A", "Street/B"}) {
        EXPECT_TRUE(AgentAt(who)->IsEnabled()) << who;
        EXPECT_FLOAT_EQ(AgentAt(who)->speed, 3.0f) << who;
        EXPECT_TRUE(AnimatorAt(who)->GetBool("turn_run_0")) << who;
    }
}

TEST_F(BulletCamParts, TheOrbitCameraCirclesTheBulletAboutTheWorldForwardAxis) {
    Load(R"(
name: Orbit
children:
  - { name: Bullet, position: [0, 0, 10] }
  - name: Cam
    position: [1, 0, 10]
    components:
      - rotate_around_bullet: { target: "Bullet#Transform", speed: 90 }
)");
    Advance(1.0f);
    Vector3 p = Find("Orbit/Cam")->transform()->position();
    // The bullet sits at x = 0, y = 0, so the length of (x, y) is the camera's distance from the
    // axis.
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0f, 1e-3f);  // still one unit from the bullet
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
    // A quarter turn in one second takes the camera from (1, 0) to (0, 1), which is 90 degrees. At
    // 60 frames a second one frame turns it 1.5 degrees, so the tolerance allows for one frame
    // more or less.
    EXPECT_NEAR(std::atan2(p.y, p.x) * 180.0f / 3.14159265f, 90.0f, 2.0f);
}

TEST_F(BulletCamParts, TheBulletCameraSetsItsFarPlaneAndStartsTheBulletsSoundHalfASecondIn) {
    Load(R"(
name: Rig
children:
  - name: Bullet
    components:
      - AudioSource: { enabled: false, clip: zoom_out, loop: true }
  - name: Cam
    components:
      - Camera: { farClipPlane: 5000 }
      - SettingFOVforBulletCam: { Bullet: Bullet }
)");
    Frames(1);
    EXPECT_FLOAT_EQ(Find("Rig/Cam")->GetComponent<Camera>()->farClipPlane, 400.0f);
    // The checks fall at about 0.4 and 0.6 seconds, either side of the half second.
    Advance(0.4f);
    EXPECT_FALSE(Find("Rig/Bullet")->GetComponent<AudioSource>()->IsEnabled());
    Advance(0.2f);
    EXPECT_TRUE(Find("Rig/Bullet")->GetComponent<AudioSource>()->IsEnabled());
}

TEST_F(BulletCamParts, TheGunCameraSlidesToTheScopeWhileZoomingAndBackOtherwise) {
    Load(R"(
name: Rig
children:
  - { name: Gun, components: [ { Gun: {} } ] }
  - { name: Scope, position: [0, 0, 3] }
  - { name: Back, position: [0, 0, -3] }
  - name: Cam
    components:
      - CameraZoominEffect: { Scope_of_gun_point: Scope, gun_back_position: Back }
)");
    Frames(1);
    auto* effect = Find("Rig/Cam")->GetComponent<CameraZoominEffect>();
    // The scene wires no gun into the effect, so it must have found one by itself. The lines below
    // go through this reference, hence the hard assertion.
    ASSERT_TRUE(effect->gun);
    effect->gun->Zooming = true;
    Advance(1.0f);
    EXPECT_NEAR(Find("Rig/Cam")->transform()->position().z, 1.5f, 0.05f);  // 1.5 units a second
    // Three seconds at 1.5 would carry the camera to 4.5, but it has to stop at the scope, at 3.
    Advance(2.0f);
    EXPECT_NEAR(Find("Rig/Cam")->transform()->position().z, 3.0f, 1e-4f);  // and no further
    effect->gun->Zooming = false;
    Advance(1.0f);
    EXPECT_NEAR(Find("Rig/Cam")->transform()->position().z, 1.5f, 0.05f);
    // With zooming off, this is the point the camera is heading for. Removing it halfway shows
    // that a missing destination leaves the camera where it is.
    Destroy(Find("Rig/Back"));
    Frames(1);
    Vector3 stopped = Find("Rig/Cam")->transform()->position();
    Advance(0.5f);
    EXPECT_EQ(Find("Rig/Cam")->transform()->position(), stopped);  // no point, no move
}

TEST_F(BulletCamParts, TheMoversFlyAlongTheirForwardAxis) {
    Load(R"(
name: Props
children:
  - { name: Streak, rotation: [0, 90, 0], components: [ { bulet_projectile_move: {} } ] }
  - { name: Drift, components: [ { bullet_obj_move: {} } ] }
)");
    Frames(1);
    Advance(0.25f);
    // The yaw of 90 degrees turns forward from z to x, so this mover is measured along x: 90 *
    // 0.25 = 22.5 units. The tolerance takes in the extra frame run before.
    EXPECT_NEAR(Find("Props/Streak")->transform()->position().x, 90.0f * 0.25f, 2.0f);
    EXPECT_NEAR(Find("Props/Drift")->transform()->position().z, 10.0f * 0.25f, 0.3f);
    Advance(0.3f);
    EXPECT_EQ(Find("Props/Streak"), nullptr);  // gone half a second after it appeared
    EXPECT_NE(Find("Props/Drift"), nullptr);
}

TEST_F(BulletCamParts, TheMortarShellExplodesOnTheGroundAndIsPutAwayASecondLater) {
    Load(R"(
name: Yard
children:
  - name: nav_plane
    components:
      - BoxCollider: { size: [50, 0.2, 50] }
  - { name: Blast, active: false }
  - name: Shell
    position: [0, 20, 0]
    rotation: [90, 0, 0]
    components:
      - Rigidbody: { isKinematic: true, useGravity: false }
      - SphereCollider: { radius: 0.2, isTrigger: true }
      - MoveBullet: { mortor_explosion: Blast }
)");
    auto* shell = Find("Yard/Shell")->GetComponent<MoveBullet>();
    // The pitch of 90 degrees points forward straight down. In 0.3 seconds the shell drops 15 of
    // its 20 units, to about y = 5, which is still above the ground.
    Advance(0.3f);
    EXPECT_FALSE(shell->iamhit);
    EXPECT_LT(Find("Yard/Shell")->transform()->position().y, 10.0f);  // falling at 50 a second
    // Stepping frame by frame stops at the frame of the hit, so the position read next is the
    // point of impact. The cap of 60 frames keeps a shell that never lands from hanging the test.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 && !shell->iamhit; ++i) Frames(1);
        return shell->iamhit;
    }());
    Vector3 landed = Find("Yard/Shell")->transform()->position();
    EXPECT_TRUE(Find("Yard/Blast")->activeSelf());
    EXPECT_EQ(Find("Yard/Blast")->transform()->position(), landed);
    EXPECT_FALSE(shell->hit_done);
    Advance(0.5f);
    EXPECT_EQ(Find("Yard/Shell")->transform()->position(), landed);  // it stays put
    // 1.1 seconds after the hit. The shell is switched off and not destroyed, so its pointer stays
    // usable, and its hit flag is back to false.
    Advance(0.6f);
    EXPECT_FALSE(Find("Yard/Shell")->activeSelf());
    EXPECT_FALSE(Find("Yard/Blast")->activeSelf());
    EXPECT_FALSE(shell->iamhit);
}

}  // namespace
}  // namespace sniper::test
