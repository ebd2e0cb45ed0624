// The shot: arming from the catalogue, the fire-rate gate, target selection over unsorted
// ray hits, the decisive shot for one and two targets, ordinary shots with pooled
// projectiles, and the bullet limit.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "analytics/AnalyticScript.h"
#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/store/StoredSettings.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/bullet_follow_action.h"
#include "weapon/GunHanddle.h"
#include "weapon/GunMecanim.h"
#include "weapon/WeaponFixture.h"

namespace sniper::test {
namespace {

using RifleShotTest = WeaponTest;

// Counts the pooled projectiles that still exist and are switched on. The tests below use it to
// tell shots apart: an ordinary shot that hits something adds one, while a decisive shot or a shot
// into the sky adds none.
int ActiveProjectiles(const Gun& g) {
    int n = 0;
    for (const auto& p : g.bulletsToPool)
        if (p && p->activeSelf()) ++n;
    return n;
}

TEST_F(RifleShotTest, ArmingTakesTheChosenGunAndZeroesTheMissionsShotScores) {
    // Leftovers of an earlier mission are planted before loading, so the zeros checked below can
    // only come from arming.
    Prefs().SetInt(keys::total_score, 300);
    Prefs().SetInt(keys::head_shot_score, 40);
    Prefs().SetInt(keys::body_shot_score, 20);
    Gun::Var1 = 2;
    Gun::dummyVar = 1;
    Gun::HeadshotCounter = 4;

    ASSERT_NE(LoadMission(), nullptr);
    GunMecanim* g = gun();
    ASSERT_NE(g, nullptr);

    EXPECT_EQ(g->ClipSize, 5);
    EXPECT_EQ(g->Clip, 4);  // one cartridge chambered
    EXPECT_EQ(g->AmmoIn, 1);
    EXPECT_FLOAT_EQ(g->FireRate, 0.5f);
    EXPECT_FLOAT_EQ(g->KickPower, 8.0f);
    EXPECT_EQ(g->Offset, (Vector2{0.25f, -0.5f}));
    EXPECT_FLOAT_EQ(g->gun_damage, 100.0f);
    EXPECT_EQ(g->SoundGunFire.name(), "shot");
    EXPECT_TRUE(g->sniper_gun);
    EXPECT_FALSE(g->assult_gun);
    EXPECT_EQ(g->MuzzleFX.name(), "fixture_muzzle_flash");

    EXPECT_EQ(Prefs().GetInt(keys::total_score), 0);
    EXPECT_EQ(Prefs().GetInt(keys::head_shot_score), 0);
    EXPECT_EQ(Prefs().GetInt(keys::body_shot_score), 0);
    EXPECT_EQ(Gun::Var1, 0);
    EXPECT_EQ(Gun::dummyVar, 0);
    EXPECT_EQ(Gun::HeadshotCounter, 0);
    EXPECT_TRUE(Gun::Active);

    // One pooled projectile per cartridge of the magazine, named after the template.
    ASSERT_EQ(g->bulletsToPool.size(), 5u);
    // The number in the name is the pool index counted from 0, so the five projectiles end at 4.
    EXPECT_EQ(g->bulletsToPool[3]->name(), "fixture_projectile 3");
    EXPECT_EQ(ActiveProjectiles(*g), 0);

    // The holder put the chosen model in the container and gave the gun the main camera.
    EXPECT_NE(Find("fixture_mission(Clone)/Player/CameraRig/MainCamera/GunHolder/Gun/GunContainer/Gun_Warden(Clone)"),
              nullptr);
    EXPECT_EQ(g->NormalCamera.get(), mainCamera()->GetComponent<Camera>());
    EXPECT_FLOAT_EQ(g->fovTemp, 40.0f);
    EXPECT_EQ(GunHanddle::instance.get(), holder());
    EXPECT_EQ(holder()->CurrentGun.get(), g);
}

// Measures the distance to positionTemp, the rest pose, twice: more than 0.2 units soon after
// loading, then under 0.01 after two more seconds.
TEST_F(RifleShotTest, TheGunRisesIntoItsRestPoseAfterWaking) {
    ASSERT_NE(LoadMission(0.2f), nullptr);
    GunMecanim* g = gun();
    Vector3 rest = g->positionTemp;
    EXPECT_GT(glm::length(g->transform()->localPosition() - rest), 0.2f);  // still rising
    Advance(2.0f);
    EXPECT_LT(glm::length(g->transform()->localPosition() - rest), 0.01f);
}

TEST_F(RifleShotTest, ASecondShotWithinTheFireRateDoesNothing) {
    // The catalogue values must be set before LoadMission, because the gun is armed from them
    // while the mission loads.
    chosen.gunType = GunType::Assault;  // no bolt: only the fire rate holds the gun back
    features.fireRate = 0.5f;
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(3);
    GunMecanim* g = gun();
    AimAt(Vector3{0, 200, 1});  // the sky: nothing to hit

    g->Shoot();
    EXPECT_EQ(g->bullets_fired, 1);
    Advance(0.3f);
    g->Shoot();
    EXPECT_EQ(g->bullets_fired, 1) << "0.3 s after a shot with a fire rate of 0.5 s";
    // 0.3 + 0.25 = 0.55 s since the first shot passes the 0.5 s gate. It is only 0.25 s since the
    // refused one, so a refused press must not restart the wait.
    Advance(0.25f);
    g->Shoot();
    EXPECT_EQ(g->bullets_fired, 2);
    EXPECT_EQ(AnalyticScript::numberOfBulletsFired, 2);
    Frames(1);
    EXPECT_EQ(trace.Count("sound", {{"clip", "shot"}}), 2u);
}

TEST_F(RifleShotTest, TheFireButtonReachesTheRifleThroughTheTouchControllerOncePerPress) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(3);
    auto* touch = Find("fixture_mission(Clone)/Player/CameraRig")->GetComponent<FPSInputControllerMobile>();
    ASSERT_NE(touch, nullptr);
    AimAt(Vector3{0, 200, 1});
    touch->shoot_bool = true;
    // Two frames of 1/60 s cover 0.033 s and so contain at least one physics step; a single frame
    // of 0.017 s might contain none.
    Frames(2);  // fire is read on the physics step (0.02 s)
    EXPECT_EQ(gun()->bullets_fired, 1);
    EXPECT_FALSE(touch->shoot_bool) << "a bolt-action rifle fires once per press";
    // Two seconds is far longer than the fixture's fire rate of 0.5 s, so a second shot would show
    // up here if the press were still held.
    Advance(2.0f);
    EXPECT_EQ(gun()->bullets_fired, 1);
}

TEST_F(RifleShotTest, AShotKicksTheViewAndLeavesAMuzzleFlashForThreeSeconds) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(3);
    AimAt(Vector3{0, 200, 1});
    gun()->Shoot();
    GameObject* flash = Find("fixture_mission(Clone)/Player/CameraRig/MainCamera/GunHolder/Gun/Muzzle/fixture_muzzle_flash(Clone)");
    ASSERT_NE(flash, nullptr);
    // The flash is looked up by the same path just past its three seconds, when it must have been
    // removed from the muzzle.
    Advance(3.1f);
    EXPECT_EQ(Find("fixture_mission(Clone)/Player/CameraRig/MainCamera/GunHolder/Gun/Muzzle/fixture_muzzle_flash(Clone)"),
              nullptr);
}

// --- target selection over hits in the order the physics query gives them -----------------

class RifleSelectionTest : public WeaponTest {
protected:
    // The bodies carry no positions, since the hits are written by hand and no ray is cast. What
    // matters is the parent that groups head and hips into one actor, and the floor tag, which
    // Wall lacks.
    void SetUp() override {
        Load(R"Y(
name: Bodies
children:
  - name: A
    children:
      - { name: "mixamorig:Hips", tag: floor, components: [ { SphereCollider: { radius: 0.3 } } ] }
      - { name: "mixamorig:Head", tag: floor, components: [ { SphereCollider: { radius: 0.1 } } ] }
  - name: B
    children:
      - { name: "mixamorig:Hips", tag: floor, components: [ { SphereCollider: { radius: 0.3 } } ] }
  - name: C
    children:
      - { name: "mixamorig:Hips", tag: floor, components: [ { SphereCollider: { radius: 0.3 } } ] }
  - name: Wall
    components: [ { BoxCollider: { size: [1, 1, 1] } } ]
)Y");
    }
    // Fills just the collider, transform and distance. The distance is free of where the object
    // stands, so a case can put hits in an order that a real scene would seldom give.
    RaycastHit Hit(const std::string& path, float distance) {
        GameObject* go = Find("Bodies/" + path);
        RaycastHit h;
        h.collider = go->GetComponent<Collider>();
        h.transform = go->transform();
        h.distance = distance;
        return h;
    }
};

// One row of the selection table. The order of hits is part of the case, and bodies is the count
// SelectTarget returns, which can be lower than the number of bodies hit.
struct SelectionCase {
    const char* name;
    std::vector<std::pair<const char*, float>> hits;  // collider path, distance, in query order
    const char* selected;                             // nullptr: none
    int bodies;
};

TEST_F(RifleSelectionTest, OnlyFloorHitsCountAndALaterHitReplacesANearerOneOfAnotherBody) {
    // The expected values follow one pass that keeps the farthest body so far. A at 10 then B at
    // 20 selects B and counts 2; B at 20 then A at 10 keeps B and counts 1. With A 10, C 30, B 20
    // the last hit is nearer than C, so C stays and the count is 2. Head at 10.5 after Hips at 10
    // belongs to the same actor and changes nothing.
    const std::vector<SelectionCase> cases = {
        {"nothing hit", {}, nullptr, 0},
        {"a wall only", {{"Wall", 5}}, nullptr, 0},
        {"one body", {{"A/mixamorig:Hips", 10}}, "A/mixamorig:Hips", 1},
        {"a wall in front does not count", {{"Wall", 5}, {"A/mixamorig:Hips", 10}}, "A/mixamorig:Hips", 1},
        {"two bodies near first", {{"A/mixamorig:Hips", 10}, {"B/mixamorig:Hips", 20}}, "B/mixamorig:Hips", 2},
        {"two bodies far first", {{"B/mixamorig:Hips", 20}, {"A/mixamorig:Hips", 10}}, "B/mixamorig:Hips", 1},
        {"head and body of one actor", {{"A/mixamorig:Hips", 10}, {"A/mixamorig:Head", 10.5f}}, "A/mixamorig:Hips", 1},
        {"three bodies in distance order",
         {{"A/mixamorig:Hips", 10}, {"B/mixamorig:Hips", 20}, {"C/mixamorig:Hips", 30}}, "C/mixamorig:Hips", 3},
        {"the middle one last is skipped",
         {{"A/mixamorig:Hips", 10}, {"C/mixamorig:Hips", 30}, {"B/mixamorig:Hips", 20}}, "C/mixamorig:Hips", 2},
        {"the nearest one second is skipped",
         {{"B/mixamorig:Hips", 20}, {"A/mixamorig:Hips", 10}, {"C/mixamorig:Hips", 30}}, "C/mixamorig:Hips", 2},
        {"walls between bodies",
         {{"Wall", 1}, {"A/mixamorig:Hips", 10}, {"Wall", 15}, {"B/mixamorig:Hips", 20}}, "B/mixamorig:Hips", 2},
    };
    for (const SelectionCase& c : cases) {
        std::vector<RaycastHit> hits;
        // The hits go in as listed and must not be sorted here, or the cases with a far body first
        // would lose their point.
        for (auto [path, d] : c.hits) hits.push_back(Hit(path, d));
        RaycastHit selected;
        int bodies = Gun::SelectTarget(hits, selected);
        EXPECT_EQ(bodies, c.bodies) << c.name;
        // For rows without an expected target only the count is checked; the contents of selected
        // are left open.
        if (c.selected) {
            ASSERT_TRUE(selected.collider) << c.name;
            EXPECT_EQ(selected.collider->gameObject(), Find(std::string("Bodies/") + c.selected)) << c.name;
        }
    }
}

// --- the decisive shot ----------------------------------------------------------------------

TEST_F(RifleShotTest, AKillingShotOnTheLastTargetHandsOverToTheBulletCamera) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(1);
    // The stored bullet picks the camera template: 2 leads to the BulletCam_ArmorPiercing object
    // looked up below.
    Prefs().SetInt(keys::bullet, 2);
    // The animator is added only to see it stopped: the decisive hit sets the target's animation
    // speed to 0.
    auto* frozen = Find("fixture_mission(Clone)/Targets/Side")->AddComponent<Animator>();
    GunMecanim* g = gun();
    AimAtBody("Side");

    g->Shoot();

    // In these tests Var1 is 0 while the mission is undecided, 1 after a decisive shot and 2 after
    // a failure.
    EXPECT_EQ(Gun::Var1, 1);
    EXPECT_EQ(Gun::dummyVar, 1);
    EXPECT_EQ(g->a, 1);
    EXPECT_FALSE(Gun::Active);
    EXPECT_FALSE(g->gameObject()->activeSelf());
    // The bullet camera flies this shot, so no projectile of the pool may be switched on as well.
    EXPECT_EQ(ActiveProjectiles(*g), 0);
    EXPECT_TRUE(target("Side")->finalHit);
    EXPECT_FLOAT_EQ(frozen->speed, 0.0f);

    // The marker sits on the hit collider at the hit point.
    GameObject* hips = Find("fixture_mission(Clone)/Targets/Side/mixamorig:Hips");
    EXPECT_EQ(g->MyEnemy.get(), hips);
    ASSERT_TRUE(g->go);
    EXPECT_EQ(g->go->name(), "go");
    EXPECT_EQ(g->go->transform()->parent(), hips->transform());
    EXPECT_LT(glm::length(g->go->transform()->position() - g->hit.point), 1e-4f);

    // The stored bullet's camera template flies it from the spawn point.
    GameObject* bullet = Find("BulletCam_ArmorPiercing(Clone)");
    ASSERT_NE(bullet, nullptr);
    EXPECT_LT(glm::length(bullet->transform()->position() -
                          Find("fixture_mission(Clone)/Player/CameraRig/MainCamera/BulletSpawnPoint")->transform()->position()),
              1e-4f);

    // The gun stays down: further presses do nothing.
    Advance(1.0f);
    // A full second has passed, twice the fire rate, so it is the lowered gun and not the rate
    // gate that refuses this shot.
    g->Shoot();
    EXPECT_EQ(g->bullets_fired, 1);
}

TEST_F(RifleShotTest, TheDecisiveBulletFliesToTheMarkerAndKillsTheTarget) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(1);
    AimAtBody("Side");
    gun()->Shoot();
    auto* follow = FindObjectOfType<bullet_follow_action>();
    ASSERT_NE(follow, nullptr);
    // The bullet steers by the marker the gun left on the hit collider, so both must refer to the
    // same object.
    EXPECT_EQ(follow->muzzle.get(), gun()->go.get());
    // Polls in steps of 0.1 s and stops as soon as the target dies; the 20 s bound ends the test
    // if the bullet never arrives.
    for (float t = 0; t < 20 && !target("Side")->death_bool; t += 0.1f) Advance(0.1f);
    EXPECT_TRUE(target("Side")->death_bool);
    EXPECT_FALSE(target("Near")->death_bool);
}

TEST_F(RifleShotTest, AShotThatWouldNotKillTheLastTargetIsAnOrdinaryShot) {
    // Half of the fixture's usual 100 damage: the target has 100 hp, so one hit leaves 50 and the
    // shot cannot be decisive.
    features.damage = 50;
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(1);
    GunMecanim* g = gun();
    AimAtBody("Side");

    g->Shoot();
    EXPECT_EQ(Gun::Var1, 0);
    EXPECT_TRUE(Gun::Active);
    EXPECT_EQ(ActiveProjectiles(*g), 1);
    EXPECT_EQ(g->hitCounter, 0);
    EXPECT_FALSE(target("Side")->finalHit);

    // The projectile carries the gun's damage to the body.
    Advance(0.5f);
    EXPECT_EQ(target("Side")->hp, 50);
}

TEST_F(RifleShotTest, ADeadTargetIsNeverTheDecisiveOne) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(1);
    // Counter and aim match the decisive case above; only this flag differs, so it alone must turn
    // the shot into an ordinary one.
    target("Side")->death_bool = true;
    AimAtBody("Side");
    gun()->Shoot();
    EXPECT_EQ(Gun::Var1, 0);
    EXPECT_TRUE(Gun::Active);
}

// One row of the two-target table. targetsLeft is what the counter reports, independent of how
// many bodies stand in the scene.
struct TwoTargetCase {
    const char* name;
    int targetsLeft;
    const char* aim;
    bool decisive;
};

// The ray through Near and Far meets them in that order in the physics query here; the
// selection itself over every order is the table of RifleSelectionTest.
TEST_F(RifleShotTest, WithTwoTargetsLeftOnlyARayThroughBothIsDecisive) {
    const std::vector<TwoTargetCase> cases = {
        {"two left, the ray pierces Near and Far", 2, "Near", true},
        {"two left, the ray meets Side only", 2, "Side", false},
        {"three left, the ray pierces Near and Far", 3, "Near", false},
        {"one left, the ray pierces Near and Far", 1, "Near", true},
    };
    // All cases share one test, so each must undo the last: a decisive shot leaves Active false
    // and Var1 at 1, which would spoil the next case.
    for (const TwoTargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Gun::Active = true;
        Gun::Var1 = 0;
        // The first pass may have no mission to remove. The frame after Destroy lets the removal
        // take effect before the next mission is loaded.
        if (mission) {
            Destroy(mission);
            Frames(1);
        }
        // Find must come back empty before AddCounter runs, or an old counter could answer with
        // the previous case's number of targets.
        for (GameObject* counter = Find("Counter"); counter; counter = Find("Counter")) {
            Destroy(counter);
            Frames(1);
        }
        ASSERT_NE(LoadMission(), nullptr);
        AddCounter(c.targetsLeft);
        GunMecanim* g = gun();
        AimAtBody(c.aim);
        g->Shoot();
        EXPECT_EQ(Gun::Var1 == 1, c.decisive);
        // The two outcomes exclude each other: an undecided shot must launch a projectile, a
        // decisive one must not.
        EXPECT_EQ(ActiveProjectiles(*g) == 0, c.decisive);
        if (c.decisive) {
            // The farthest body of the chain carries the marker.
            EXPECT_EQ(g->hit.collider->gameObject(), Find("fixture_mission(Clone)/Targets/Far/mixamorig:Hips"));
            // hitCounter counts the bodies the ray pierced, not the targets left: it is 2 in the
            // last case as well, where the counter holds 1.
            EXPECT_EQ(g->hitCounter, 2);
        }
    }
}

TEST_F(RifleShotTest, HitsOnOtherCollidersSelectNothingButTheProjectileStillFlies) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(1);
    // The wall has no floor tag, so the ray meets it but target selection passes it over, even
    // with one target left.
    Load(R"Y(
name: Wall
position: [-6, 1.5, 25]
components:
  - BoxCollider: { size: [1, 3, 1] }
)Y");
    GunMecanim* g = gun();
    AimAt(Vector3{-6, 1.5f, 25});
    g->Shoot();
    EXPECT_EQ(Gun::Var1, 0);
    ASSERT_EQ(ActiveProjectiles(*g), 1);
    GameObject* p = g->bulletsToPool[0].get();
    // Launched below the anchor and aimed at the wall.
    Vector3 toWall = glm::normalize(g->hits.front().point - p->transform()->position());
    // A dot product above 0.999 allows the projectile's direction to be off by about 2.5 degrees
    // at most.
    EXPECT_GT(glm::dot(p->transform()->forward(), toWall), 0.999f);
    Vector3 anchor = Find("fixture_mission(Clone)/Player/CameraRig/MainCamera/GunHolder/Gun/ProjectileAnchor")->transform()->position();
    EXPECT_NEAR(p->transform()->position().y, anchor.y - 0.255f, 1e-4f);
}

TEST_F(RifleShotTest, ARayThatHitsNothingLaunchesNoProjectile) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(3);
    AimAt(Vector3{0, 200, 1});
    gun()->Shoot();
    // The empty hit list is the reason no projectile flies; the shot itself still counts as fired.
    EXPECT_TRUE(gun()->hits.empty());
    EXPECT_EQ(ActiveProjectiles(*gun()), 0);
    EXPECT_EQ(gun()->bullets_fired, 1);
}

TEST_F(RifleShotTest, WhenEveryPooledProjectileIsFlyingTheShotStillCounts) {
    chosen.gunType = GunType::Assault;
    features.mag = 2;  // two projectiles in the pool
    features.fireRate = 0.05f;
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(3);
    // At 3000 units the wall gives the ray a hit, so projectiles are launched, yet it is too far
    // for them to land and free their pool slot during the test.
    Load(R"Y(
name: FarWall
position: [0, 1.5, 3000]
components:
  - BoxCollider: { size: [50, 50, 1] }
)Y");
    GunMecanim* g = gun();
    ASSERT_EQ(g->bulletsToPool.size(), 2u);
    g->Clip = 9999;  // zombie mode's free ammunition outlasts the pool
    for (int i = 0; i < 3; ++i) {
        AimAt(Vector3{0, 1.5f, 3000});  // the kick lifts the view after each shot
        g->Shoot();
        // 0.1 s is twice the fire rate set above, so none of the three shots is held back by the
        // gate.
        Advance(0.1f);
    }
    EXPECT_EQ(g->bullets_fired, 3);
    // The third shot finds both projectiles in flight: it raises bullets_fired to 3 but can switch
    // on no further projectile.
    EXPECT_EQ(ActiveProjectiles(*g), 2);
}

TEST_F(RifleShotTest, TheBulletLimitFailsTheMissionWhileTargetsRemain) {
    chosen.gunType = GunType::Assault;
    ASSERT_NE(LoadMission(), nullptr);
    // Two targets stay on the counter and the shots go into the sky, so nothing but the bullet
    // limit can decide the mission.
    AddCounter(2);
    Load(R"Y(
name: Roster
components:
  - mission_initial_work: { bullet_check: true, bullets_check_number: 2 }
)Y");
    GunMecanim* g = gun();
    AimAt(Vector3{0, 200, 1});
    g->Shoot();
    EXPECT_EQ(Gun::Var1, 0);
    // 0.6 s passes the 0.5 s fire rate, so the next press really fires. The first shot stays below
    // the limit of 2; the second reaches it and fails the mission at once.
    Advance(0.6f);
    g->Shoot();
    EXPECT_EQ(Gun::Var1, 2);
}

TEST_F(RifleShotTest, FailingThroughTheGunMarksTheOutcomeAndLosesTheMission) {
    ASSERT_NE(LoadMission(), nullptr);
    // GameStat is loaded because the loss has to show up in the trace as well as in Var1.
    Load("name: GameStat\ncomponents:\n  - GameStat: {}\n");
    gun()->failed_by_any_mean();
    EXPECT_EQ(Gun::Var1, 2);
    // The exact count also catches a loss that is reported twice.
    EXPECT_EQ(trace.Count("result", {{"value", "lost"}}), 1u);
}

}  // namespace
}  // namespace sniper::test
