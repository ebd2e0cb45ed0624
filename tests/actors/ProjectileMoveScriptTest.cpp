// The pooled bullet's flight and its hit dispatch.
#include <string>

#include "actors/DamageManager.h"
#include "actors/_explosion.h"
#include "actors/explosive_barrel.h"
#include "actors/ProjectileMoveScript.h"
#include "core/StoredKeys.h"
#include "platform/store/StoredSettings.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

/// A still bullet (speed 0) at the origin, a trigger on a kinematic body.
constexpr const char* kBullet = R"(
name: Bullet
tag: Bullet
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - SphereCollider: { isTrigger: true, radius: 0.1 }
  - ProjectileMoveScript: { speed: 0 }
)";

// Each test places a target at the origin and then fires a bullet that does not move, so contact
// comes from overlap and not from aim or flight.
class ProjectileTest : public GameFixture {
protected:
    /// Whether the explosive `T` on `go` has gone off (its `destroyed` flag).
    template <class T> static bool WentOff(GameObject* go) { return go->GetComponent<T>()->destroyed; }
    // The damage of a shot comes from this gun, so it is loaded before a bullet. The fraction in
    // 40.9 is there to show that it is cut off, not rounded to 41.
    void SetUp() override {
        Load("name: Gun\ncomponents: [ {Gun: {gun_damage: 40.9}} ]\n");
    }
    /// Something at the origin, so the bullet is inside it on the first physics step.
    GameObject* Place(const std::string& yaml) { return Load(yaml); }
    GameObject* Fire() {
        GameObject* b = Load(kBullet);
        return b;
    }
};

// The hit zone is a solid sphere on a bone below the component, so the bullet has to find the
// DamageManager by going up from what it touched.
constexpr const char* kGuard = R"(
name: Guard
components: [ {DamageManager: {}} ]
children:
  - name: "mixamorig:Hips"
    tag: floor
    components: [ {SphereCollider: {radius: 0.5}} ]
)";

TEST_F(ProjectileTest, ABodyHitTakesTheGunsWholeDamageAndTheBulletFliesOnForASecond) {
    auto* guard = Place(kGuard)->GetComponent<DamageManager>();
    GameObject* bullet = Fire();
    Advance(0.1f);
    EXPECT_EQ(guard->hp, 60);  // 40.9 truncated
    EXPECT_EQ(engine.store().GetInt(keys::body_shot_score), 10);
    // The bullet remembers the bone it struck, not the guard's root object.
    EXPECT_EQ(bullet->GetComponent<ProjectileMoveScript>()->target.get(),
              guard->transform()->Find("mixamorig:Hips"));
    EXPECT_TRUE(bullet->activeSelf());
    // The bullet is still active at 0.1 seconds and gone by 1.1, so a hit on a body delays its
    // return by up to a second.
    Advance(1.0f);
    EXPECT_FALSE(bullet->activeSelf());
}

// A sensor volume under a person (a guard's ears, a bag's outline) is no hit zone.
TEST_F(ProjectileTest, ASensorUnderAPersonTakesNoDamage) {
    // The sphere is the same size as a real hit zone and in the same place; what differs is that
    // it is a trigger on an untagged child. Health stays at 100 and no target is stored.
    auto* guard = Place(R"(
name: Guard
components: [ {DamageManager: {}} ]
children:
  - name: Ears
    components: [ {SphereCollider: {radius: 0.5, isTrigger: true}} ]
)")->GetComponent<DamageManager>();
    GameObject* bullet = Fire();
    Advance(0.1f);
    EXPECT_EQ(guard->hp, 100);
    EXPECT_EQ(bullet->GetComponent<ProjectileMoveScript>()->target.get(), nullptr);
    Advance(1.0f);
    EXPECT_FALSE(bullet->activeSelf()) << "it is put back in the pool as after any contact";
}

TEST_F(ProjectileTest, ABodyCarriedByTheBulletCameraIsLeftToIt) {
    auto* guard = Place(kGuard)->GetComponent<DamageManager>();
    // With finalHit set, the same overlap that cost 40 health and gave a bonus of 10 in the first
    // test must do neither.
    guard->finalHit = true;
    Fire();
    Advance(0.1f);
    EXPECT_EQ(guard->hp, 100);
    EXPECT_EQ(engine.store().GetInt(keys::body_shot_score), 0);
}

TEST_F(ProjectileTest, ABarrelExplodesAndSpendsTheBullet) {
    GameObject* barrel = Place(R"(
name: Barrel
tag: barrel
components: [ {SphereCollider: {radius: 0.5}}, {explosive_barrel: {}} ]
)");
    GameObject* bullet = Fire();
    Advance(0.1f);
    EXPECT_TRUE(WentOff<explosive_barrel>(barrel));
    // Unlike after a body hit, the bullet is already inactive at 0.1 seconds.
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(ProjectileTest, ACarPartTearsTheCarApartAndSetsOffItsFuel) {
    // The collider and the tag are on the door while both explosives sit on the car, so the bullet
    // must look up from the part to its parent.
    GameObject* car = Place(R"(
name: Car
components: [ {_explosion: {}}, {explosive_barrel: {}} ]
children:
  - name: Door
    tag: car_part
    components: [ {SphereCollider: {radius: 0.5}} ]
)");
    GameObject* bullet = Fire();
    Advance(0.1f);
    EXPECT_TRUE(WentOff<_explosion>(car));
    EXPECT_TRUE(WentOff<explosive_barrel>(car));
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(ProjectileTest, AHelicopterTakesTheShotEvenDuringAFinalHitThenBlowsUp) {
    // finalHit protects a person but not a helicopter, so the shot must land here. The order of
    // health is 100, then 60, then -940, and both explosives share the object that carries the
    // health.
    GameObject* heli = Place(R"(
name: Heli
components: [ {DamageManager: {finalHit: true}}, {_explosion: {}}, {explosive_barrel: {}} ]
children:
  - name: Hull
    tag: heli
    components: [ {SphereCollider: {radius: 0.5}} ]
)");
    Fire();
    Advance(0.1f);
    // 40 from the shot, then 1000 from its own tank's blast.
    EXPECT_EQ(heli->GetComponent<DamageManager>()->hp, 100 - 40 - 1000);
    EXPECT_TRUE(WentOff<_explosion>(heli));
    EXPECT_TRUE(WentOff<explosive_barrel>(heli));
}

TEST_F(ProjectileTest, TheBulletFliesAlongItsForwardEveryPhysicsStep) {
    GameObject* bullet = Load(R"(
name: Bullet
rotation: [0, 90, 0]
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - ProjectileMoveScript: { speed: 50 }
)");
    // A turn of 90 degrees about y points forward along x, and 50 units a second for half a second
    // gives 25. One step of 0.02 covers 1 unit, so the tolerance of 1.1 allows for a single step
    // more or less.
    Advance(0.5f, 0.02f);
    EXPECT_NEAR(bullet->transform()->position().x, 25.0f, 1.1f);
    EXPECT_NEAR(bullet->transform()->position().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace sniper::test
