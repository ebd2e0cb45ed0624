// What lives on the zombie scene's actors: the rifle's hits on zombies, the fence volume,
// the civilians' fail watch, the intro and its follow camera, the score marker.
#include "actors/DamageManager.h"
#include "core/StoredKeys.h"
#include "mission/mission_initial_work.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Text.h"
#include "weapon/ScoreManager.h"
#include "zombie/DecreaseCounter_zombie.h"
#include "zombie/ZombieFixture.h"
#include "zombie/briefing_cam_zombie.h"
#include "zombie/zombie_mission_follow_path.h"

namespace sniper::test {
namespace {

using ZombieActors = ZombieFixture;

/// A still bullet at `at` (speed 0): whatever is there takes the gun's damage.
constexpr const char* kBulletAt = R"(
name: Bullet
position: [%X%, %Y%, %Z%]
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - SphereCollider: { isTrigger: true, radius: 0.05 }
  - ProjectileMoveScript: { speed: 0 }
)";

// Each marker is found and replaced once, so a position is always written in full before the YAML
// is loaded. std::to_string gives six decimals, so 1.7f goes in as 1.700000. A marker has to be
// present in the template: find would otherwise return npos and replace would throw.
std::string BulletAt(const Vector3& p) {
    std::string y = kBulletAt;
    auto put = [&y](const char* key, float v) { y.replace(y.find(key), std::string(key).size(), std::to_string(v)); };
    put("%X%", p.x);
    put("%Y%", p.y);
    put("%Z%", p.z);
    return y;
}

// The two bullets tell body from head by height alone. The capsule reaches 0.65 either side of y
// 0.9, that is from 0.25 to 1.55, and the head sphere sits at 0.9 + 0.8 = 1.7 with radius 0.15. A
// bullet of radius 0.05 at 1.7 therefore touches the head and not the body.
TEST_F(ZombieActors, TheRiflesHitsReachAZombieAHeadHitScoresFiveTimesAndStartsACombo) {
    // The bullets carry no damage figure of their own; the 60 each hit takes comes from this gun,
    // so it has to be in the scene before the first bullet.
    Load("name: Gun\ncomponents: [ {Gun: {gun_damage: 60}} ]\n");
    auto* score = Load("name: Score\ncomponents: [ {ScoreManager: {}} ]\n")->GetComponent<ScoreManager>();
    GameObject* z = Load(R"(
name: Walker
tag: zombie
position: [0, 0.9, 30]
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - CapsuleCollider: { radius: 0.3, height: 1.3 }
  - DamageManager_zombies: { Score: 10 }
children:
  - name: "mixamorig:Head"
    tag: zombie
    position: [0, 0.8, 0]
    components: [ {SphereCollider: {radius: 0.15}} ]
)");
    auto* health = z->GetComponent<DamageManager_zombies>();
    Load(BulletAt({0, 0.9f, 30}));  // the body
    Advance(0.1f);
    // One body hit leaves 100 - 60 = 40, so the next hit of 60 is sure to kill.
    EXPECT_EQ(health->hp, 40);
    Load(BulletAt({0, 1.7f, 30}));  // the head: the kill
    Advance(0.1f);
    EXPECT_EQ(game->zombies_headshot, 1);
    EXPECT_EQ(game->zombies_body_Shot, 0);  // a hit that does not kill is no shot to count
    EXPECT_TRUE(game->head_shot_bool_combo);
    EXPECT_TRUE(health->dead_flag);
    // The zombie's Score of 10 times five for the head gives 50, and distance 0 leaves the last
    // factor at 1.
    EXPECT_EQ(score->scorePlus, 5 * 10 * 1);  // no camera here: distance 0
}

// The fence volume reaches 1.5 along z from the origin, so the attacker starts well outside it at
// z 20 and is then moved to its middle. The test follows the shared hiting flag, which the volume
// raises while a zombie is inside, and the alarm that goes with it.
TEST_F(ZombieActors, TheFenceStopsAZombieAndSoundsTheAlarmWhileOneStandsInIt) {
    GameObject* fence = Load(R"(
name: FenceVolume
components:
  - BoxCollider: { size: [10, 3, 3], isTrigger: true }
  - zombie_start_hiting: {}
  - AudioSource: { clip: click, loop: true, playOnAwake: false }
)");
    // The fixture's level names no alarm, so the fence's own looping source is lent to it. Looping
    // keeps isPlaying true for as long as the alarm is wanted, however short the clip is.
    game->alarm_sound = fence->GetComponent<AudioSource>();
    GameObject* z = Load(R"(
name: Attacker
tag: zombie
position: [0, 0, 20]
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - SphereCollider: { radius: 0.4 }
  - Animator: { controller: Zombie }
  - Behaviour_AI: { anim: "Attacker#Animator", zombie_run: true }
)");
    Frames(2);
    EXPECT_FALSE(Level_zombie_work::hiting);
    z->transform()->SetPosition({0, 0, 0});
    // The new position has to go through a few frames before the trigger contact shows in the flag
    // and on the zombie.
    Frames(3);
    EXPECT_TRUE(Level_zombie_work::hiting);
    EXPECT_TRUE(game->alarm_sound->isPlaying());
    EXPECT_TRUE(z->GetComponent<Animator>()->GetBool("zombie_attack"));
    EXPECT_FALSE(z->GetComponent<Behaviour_AI>()->zombie_run);
    // A death clears it; the zombie still there sets it again at the next step.
    Level_zombie_work::hiting = false;
    Frames(2);
    EXPECT_TRUE(Level_zombie_work::hiting);
    // An inactive zombie no longer touches the volume, so the flag cleared on the next line stays
    // down and the alarm falls silent. The flag is static, and ending the test with it down keeps
    // it from reaching the next one.
    z->SetActive(false);
    Level_zombie_work::hiting = false;
    Frames(2);
    EXPECT_FALSE(Level_zombie_work::hiting);
    EXPECT_FALSE(game->alarm_sound->isPlaying());
}

// The hit of 100 is more than the 50 hp, so one call kills. The loss is then wiped by hand, which
// makes a second report visible if the watcher were to send one.
TEST_F(ZombieActors, ADeadCivilianLosesTheGameOnce) {
    GameObject* crew = Load(R"(
name: Crew
tag: Civilian
components:
  - DamageManager: { hp: 50 }
  - FailDueToInnocentKilledZombie: {}
)");
    Frames(1);
    crew->GetComponent<DamageManager>()->ApplyDamage(100, nullptr);
    Frames(1);
    EXPECT_TRUE(referee->flag_fail_zombie);
    EXPECT_EQ(game->failReason, FailReason::CivilianDead);
    EXPECT_EQ(screen->fail_condition->text(), "civilian died");
    referee->flag_fail_zombie = false;
    screen->fail_condition->SetText("");
    // The civilian is still dead during these frames; only the watcher's own memory of having
    // reported keeps the flag and the text empty.
    Frames(3);
    EXPECT_FALSE(referee->flag_fail_zombie);  // once only
    EXPECT_EQ(screen->fail_condition->text(), "");
}

// The checks follow one running clock: walking by 1.6 s, roaring by 3.6, walking again by 5.6,
// rushing by 8.6, back to walking speed by 10.1 and standing still by 19.1. A change to one delay
// in the intro shifts every later check.
TEST_F(ZombieActors, TheIntroWalksRoarsRushesAndStartsTheMission) {
    Load(R"(
name: Intro
components:
  - zombie_mission_follow_path: { zombie: Intro/Z, camera_: Intro/Cam, zombie_move_points: [Intro/P1, Intro/P2] }
children:
  - { name: P1, position: [0, 0, 10] }
  - { name: P2, position: [5, 0, 5] }
  - name: Z
    components:
      - NavMeshAgent: { speed: 1 }
      - Animator: { controller: Zombie }
      - AudioSource: { clip: click, playOnAwake: false }
  - name: Cam
    components:
      - Animator: {}
      - briefing_cam_zombie: { target: Intro/Z, main_cam: true }
)");
    auto* anim = Find("Intro/Z")->GetComponent<Animator>();
    auto* agent = Find("Intro/Z")->GetComponent<NavMeshAgent>();
    Frames(1);
    // The camera's Animator is off while the follow script moves the camera. The script is off by
    // 5.6 s and the Animator is on again by 8.6 s.
    EXPECT_FALSE(Find("Intro/Cam")->GetComponent<Animator>()->IsEnabled());
    Advance(1.6f);
    EXPECT_TRUE(anim->GetBool("walk"));
    Advance(2.0f);
    EXPECT_TRUE(anim->GetBool("roar"));
    EXPECT_FALSE(anim->GetBool("walk"));
    Advance(2.0f);
    EXPECT_FALSE(Find("Intro/Cam")->GetComponent<briefing_cam_zombie>()->IsEnabled());
    EXPECT_TRUE(anim->GetBool("walk"));
    Advance(3.0f);
    EXPECT_EQ(agent->speed, zombie_mission_follow_path::kRushSpeed);
    EXPECT_TRUE(Find("Intro/Cam")->GetComponent<Animator>()->IsEnabled());
    Advance(1.5f);
    EXPECT_EQ(agent->speed, zombie_mission_follow_path::kWalkSpeed);
    Advance(9.0f);
    EXPECT_EQ(agent->speed, 0.0f);
    EXPECT_FALSE(anim->IsEnabled());

}

// The intro is switched off at 1 s, before the walk that the test above sees at 1.6 s. After it is
// switched on again, 4 s cover the times of both the walk and the roar, so a step that had merely
// been put off would show.
TEST_F(ZombieActors, AnIntroSwitchedOffBeforeItsFirstStepTakesNoStepLater) {
    GameObject* intro = Load(R"(
name: Intro
components:
  - zombie_mission_follow_path: { zombie: Intro/Z, zombie_move_points: [Intro/P1, Intro/P2] }
children:
  - { name: P1, position: [0, 0, 10] }
  - { name: P2, position: [5, 0, 5] }
  - name: Z
    components: [ {Animator: {controller: Zombie}} ]
)");
    Advance(1.0f);
    intro->SetActive(false);
    Advance(1.0f);
    intro->SetActive(true);
    Advance(4.0f);
    EXPECT_FALSE(Find("Intro/Z")->GetComponent<Animator>()->GetBool("walk"));
    EXPECT_FALSE(Find("Intro/Z")->GetComponent<Animator>()->GetBool("roar"));
}

// The target faces +z, so behind and above it means z -3 and y 2. The camera starts on the other
// side, at z 10 and y 10, and has to pass over to get there. From its resting place the line to
// the target has a z part of 3 / sqrt(13), about 0.83, which clears the 0.7 asked for.
TEST_F(ZombieActors, TheFollowCameraGlidesBehindAndAboveItsTarget) {
    Load("name: Target\nposition: [0, 0, 0]\n");
    GameObject* cam = Load(R"(
name: FollowCam
position: [0, 10, 10]
components:
  - briefing_cam_zombie: { target: "/Target#Transform", distance: 3, height: 2, main_cam: true }
)");
    Advance(3.0f);
    EXPECT_NEAR(cam->transform()->position().y, 2.0f, 0.05f);
    EXPECT_NEAR(cam->transform()->position().z, -3.0f, 0.05f);
    EXPECT_GT(glm::dot(cam->transform()->forward(), Vector3{0, 0, 1}), 0.7f);  // looking at it
}

TEST_F(ZombieActors, TheScoreMarkerNotesWhetherTheGoalWasReachedAtItsZombiesFirstDeath) {
    Load("name: Roster\ncomponents: [ {mission_initial_work: {score_required_val: 100}} ]\n");
    GameObject* z = Zombie(4)->gameObject();
    GameObject* marker = Load("name: Marker\ncomponents: [ {DecreaseCounter_zombie: {}} ]\n");
    marker->transform()->SetParent(z->transform());
    Frames(1);
    // The zombie is alive and the stored score is below 100, so nothing has been noted yet.
    EXPECT_FALSE(DecreaseCounter_zombie::score_complete_check);
    engine.store().SetInt(keys::total_score, 100);
    Zombie(4)->hp = 0;
    // Update is called by hand, with no frame in between, so the marker reads the zombie while its
    // hp is still 0. The marker's flag drops with this first death.
    marker->GetComponent<DecreaseCounter_zombie>()->Update();
    EXPECT_TRUE(DecreaseCounter_zombie::score_complete_check);
    EXPECT_FALSE(marker->GetComponent<DecreaseCounter_zombie>()->flag);
}

}  // namespace
}  // namespace sniper::test
