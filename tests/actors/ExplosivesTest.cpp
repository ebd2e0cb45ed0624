// Barrels, the mortar's shell, vehicles and pre-broken objects going off.
#include "actors/DamageManager.h"
#include "actors/Explosion.h"
#include "actors/MetalBarrel.h"
#include "actors/_explosion.h"
#include "actors/explosive_barrel.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/GameFixture.h"
#include "zombie/DamageManager_zombies.h"
#include "zombie/Level_zombie_work.h"

namespace sniper::test {
namespace {

// The radius of 5 takes in the guard, who stands 2 units away. Chunk and Fire start inactive so
// that the blast can be seen to switch them on, and the kinematic body keeps the barrel where it
// was placed.
constexpr const char* kBarrel = R"(
name: Barrel
tag: barrel
position: [0, 0, 0]
components:
  - Shape: { type: capsule, size: [0.6, 1.2, 0.6] }
  - CapsuleCollider: { radius: 0.3, height: 1.2 }
  - Rigidbody: { isKinematic: true }
  - explosive_barrel: { radius: 5 }
  - MetalBarrel: { Chunks: [Chunk], FireFX: Fire, time: 5 }
children:
  - name: Chunk
    active: false
    components:
      - Rigidbody: { useGravity: false }
      - SphereCollider: { radius: 0.1 }
  - name: Fire
    active: false
)";

// A tough guard two units away: 2500 health survives two blasts of 1000.
constexpr const char* kGuard = R"(
name: Guard
position: [2, 0, 0]
components: [ {DamageManager: {hp: 2500}} ]
children:
  - name: "mixamorig:Hips"
    tag: floor
    components: [ {SphereCollider: {radius: 0.5}} ]
)";

class ExplosivesTest : public GameFixture {
protected:
    // Loads the level component first, because its points_total is where the zombie test reads the
    // points a blast brings.
    void SetUp() override {
        game = Load("name: Game\ncomponents: [ {Level_zombie_work: {}} ]\n")->GetComponent<Level_zombie_work>();
    }
    // Builds a zombie 3 units from the origin, where the shells are loaded. The colliders all sit
    // on the one object, so their number sets how often a single blast strikes it.
    DamageManager_zombies* Zombie(const char* name, int hp, bool giant, int colliders) {
        std::string yaml = std::string("name: ") + name + "\ntag: zombie\nposition: [0, 0, 3]\ncomponents:\n";
        yaml += "  - DamageManager_zombies: { hp: " + std::to_string(hp) + ", thisismonster: " +
                (giant ? "true" : "false") + " }\n";
        for (int i = 0; i < colliders; ++i) yaml += "  - SphereCollider: { radius: 0.4 }\n";
        return Load(yaml)->GetComponent<DamageManager_zombies>();
    }
    Level_zombie_work* game = nullptr;
};

TEST_F(ExplosivesTest, ABarrelShotTwiceGoesOffOnceAndBreaksIntoItsChunks) {
    GameObject* barrel = Load(kBarrel);
    auto* guard = Load(kGuard)->GetComponent<DamageManager>();
    Frames(2);
    auto* blast = barrel->GetComponent<explosive_barrel>();
    blast->explode();
    blast->explode();
    // One blast takes 1000 from 2500. Had the second call gone off as well, 500 would be left.
    EXPECT_EQ(guard->hp, 1500);
    EXPECT_TRUE(blast->destroyed);
    EXPECT_TRUE(Find("Barrel/Chunk")->activeSelf());
    EXPECT_TRUE(Find("Barrel/Fire")->activeSelf());
    EXPECT_FALSE(barrel->GetComponent<Collider>()->IsEnabled());
    // Just past the 5 seconds given as time in the barrel's MetalBarrel entry.
    Advance(5.2f);
    EXPECT_EQ(Find("Barrel"), nullptr);  // gone after its time
}

TEST_F(ExplosivesTest, TheMortarShellGoesOffEveryTimeItLands) {
    GameObject* shell = Load("name: Shell\ncomponents: [ {explosive_barrel: {this_is_mortor_rocket: true}} ]\n");
    auto* guard = Load(kGuard)->GetComponent<DamageManager>();
    Frames(2);
    shell->GetComponent<explosive_barrel>()->explode();
    shell->GetComponent<explosive_barrel>()->explode();
    // Both blasts land here, 2500 - 2 * 1000 = 500. The shell keeps destroyed false, which is what
    // lets the same object go off again.
    EXPECT_EQ(guard->hp, 500);
    EXPECT_FALSE(shell->GetComponent<explosive_barrel>()->destroyed);
}

TEST_F(ExplosivesTest, ZombiesLose500PerColliderAndBringPointsGiantsMore) {
    struct Case {
        bool giant;
        int hp, colliders, hpAfter, points;
    };
    // The ordinary zombie loses 500 twice, 100 - 1000 = -900, so the second collider still counts
    // after the first has used up its health. The giant goes from 1500 to 1000 with one collider
    // and to 500 with two, at 50 points for each.
    for (const Case c : {Case{false, 100, 2, -900, 40}, Case{true, 1500, 1, 1000, 50}, Case{true, 1500, 2, 500, 100}}) {
        SCOPED_TRACE(testing::Message() << "giant " << c.giant << ", colliders " << c.colliders);
        // The level object outlives the loop, so the points of the case before must be cleared.
        game->points_total = 0;
        DamageManager_zombies* zombie = Zombie("Z", c.hp, c.giant, c.colliders);
        GameObject* shell = Load("name: Shell\ncomponents: [ {explosive_barrel: {this_is_mortor_rocket: true}} ]\n");
        Frames(1);
        shell->GetComponent<explosive_barrel>()->explode();
        EXPECT_EQ(zombie->hp, c.hpAfter);
        EXPECT_EQ(game->points_total, c.points);
        // The old zombie and shell are removed and a frame is run before the next case; a zombie
        // left behind would stand in the next blast and add its own points.
        Destroy(zombie->gameObject());
        Destroy(shell);
        Frames(1);
    }
}

TEST_F(ExplosivesTest, AVehicleIsDestroyedOnceAndTakesItsLastBlowTwoSecondsLater) {
    // The parts start in the opposite state of what the destruction should leave: Marker shown,
    // Fire hidden, Door and body kinematic, gravity off. Each check after the two calls therefore
    // sees a real change.
    GameObject* heli = Load(R"(
name: Heli
components:
  - DamageManager: { hp: 150 }
  - Rigidbody: { isKinematic: true, useGravity: false }
  - _explosion: { parts: [Heli/Door], turn_gravity_on: true, has_indicator: true, fire_particles: Heli/Fire }
children:
  - name: Marker
  - name: Door
    components:
      - Rigidbody: { isKinematic: true, useGravity: false }
      - CapsuleCollider: { radius: 0.2, height: 1 }
  - name: Fire
    active: false
)");
    auto* vehicle = heli->GetComponent<_explosion>();
    auto* health = heli->GetComponent<DamageManager>();
    Frames(1);
    vehicle->destroy_success();
    vehicle->destroy_success();
    EXPECT_TRUE(vehicle->destroyed);
    EXPECT_FALSE(Find("Heli/Marker")->activeSelf());
    EXPECT_TRUE(Find("Heli/Fire")->activeSelf());
    EXPECT_FALSE(Find("Heli/Door")->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(Find("Heli/Door")->GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(heli->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(heli->GetComponent<Rigidbody>()->useGravity);
    // The checks at 1.9 and 2.1 seconds close in on the two-second delay. The blow takes 100 of
    // the 150; a second one would leave -50.
    Advance(1.9f);
    EXPECT_EQ(health->hp, 150);
    Advance(0.2f);
    EXPECT_EQ(health->hp, 50);  // one blow only, though destroy_success came twice
}

TEST_F(ExplosivesTest, APreBrokenObjectHoldsTogetherForItsDelayThenFalls) {
    GameObject* wall = Load(R"(
name: Wall
components: [ {Explosion: {time: 1}} ]
children:
  - name: Brick
    components: [ {Rigidbody: {}} ]
)");
    // The first frame lets the Explosion component take hold of the brick, which its own YAML does
    // not make kinematic.
    Frames(1);
    auto* brick = Find("Wall/Brick")->GetComponent<Rigidbody>();
    EXPECT_TRUE(brick->isKinematic);
    // The checks fall at about 0.8 and 1.2 seconds, on either side of the delay of 1. Once it has
    // let the brick go, the component switches itself off.
    Advance(0.8f);
    EXPECT_TRUE(brick->isKinematic);
    Advance(0.4f);
    EXPECT_FALSE(brick->isKinematic);
    EXPECT_FALSE(wall->GetComponent<Explosion>()->IsEnabled());
}

}  // namespace
}  // namespace sniper::test
