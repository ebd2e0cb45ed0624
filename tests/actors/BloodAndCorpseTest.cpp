// Blood and corpse effects, and the enemy pistol shot's trigger.
#include "actors/DamageManager.h"
#include "actors/PistolDamage.h"
#include "actors/blood_clot_script.h"
#include "actors/disolve_deadbody.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

using BloodTest = GameFixture;

TEST_F(BloodTest, OnBloodShowsItsBloodAfterItsTime) {
    GameObject* root = Load(R"(
name: Corpse
components: [ {OnBlood: {Time: 2, blood: Blood}} ]
children:
  - name: Blood
    active: false
)");
    GameObject* blood = root->transform()->Find("Blood")->gameObject();
    // The two advances stop on either side of the 2 s mark, at 1.9 s and 2.1 s.
    Advance(1.9f);
    EXPECT_FALSE(blood->activeSelf());
    Advance(0.2f);
    EXPECT_TRUE(blood->activeSelf());
}

TEST_F(BloodTest, TheGroundPoolSlidesUnderTheHipsAfterASecondKeepingItsHeight) {
    GameObject* root = Load(R"(
name: Corpse
children:
  - name: "mixamorig:Hips"
    position: [2, 1, 3]
  - name: Pool
    position: [0, 0.05, 0]
    components: [ {Animator: {}}, {blood_clot_script: {}} ]
)");
    Transform* pool = root->transform()->Find("Pool");
    // Switched off first, so that the last check proves the slide is what turns it on.
    pool->gameObject()->GetComponent<Animator>()->SetEnabled(false);
    Advance(0.9f);
    EXPECT_NEAR(pool->position().x, 0.0f, 1e-5f);
    Advance(0.2f);
    // x and z are taken from the hips at (2, 1, 3), while y stays at the pool's own 0.05 instead
    // of the hips' 1.
    EXPECT_NEAR(pool->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(pool->position().y, 0.05f, 1e-5f);
    EXPECT_NEAR(pool->position().z, 3.0f, 1e-5f);
    EXPECT_TRUE(pool->gameObject()->GetComponent<Animator>()->IsEnabled());
}

TEST_F(BloodTest, ACorpseSinksAfterFourSecondsAndIsGoneThreeSecondsLater) {
    GameObject* root = Load(R"(
name: Corpse
components: [ {disolve_deadbody: {blood: Blood}} ]
children:
  - name: Blood
)");
    // The Ref tests false once the object is destroyed, which the raw pointer could not show.
    Ref<GameObject> corpse = root;
    GameObject* blood = root->transform()->Find("Blood")->gameObject();
    // Small steps keep the timing fine: this ends 0.05 s past the four-second mark, when the
    // sinking has just begun.
    Advance(4.05f, 0.05f);
    EXPECT_FALSE(blood->activeSelf());
    Advance(1.0f, 0.05f);
    // One more second lowers it by about one unit; the tolerance of 0.1 allows for a step or two
    // of 0.05 s either way.
    EXPECT_NEAR(root->transform()->position().y, -1.0f, 0.1f);
    // Brings the total to 7.15 s, just past the end at seven.
    Advance(2.1f, 0.05f);
    EXPECT_FALSE(corpse);
}

TEST_F(BloodTest, APistolShotIsSpentOnAnEnemy) {
    GameObject* shot = Load(R"(
name: Shot
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - BoxCollider: { isTrigger: true }
  - PistolDamage: { DamageCivil: 30 }
)");
    // Neither object is given a position, so the two overlap from the start and no movement is
    // needed for the trigger to fire.
    Load("name: Thug\ntag: Enemy\ncomponents: [ {SphereCollider: {radius: 0.5}} ]\n");
    Advance(0.1f);
    // A spent shot is recognised by its disabled collider, which can no longer touch a second
    // target.
    EXPECT_FALSE(shot->GetComponent<BoxCollider>()->IsEnabled());
}

}  // namespace
}  // namespace sniper::test

namespace sniper::test {
namespace {

// Every killable person carries its pool of blood from the start, hidden under it; the
// death shows it and, a second later, it spreads where the hips lie.
TEST_F(BloodTest, ADeathShowsThePoolOfBloodUnderTheBody) {
    GameObject* person = Load(R"(
name: Person
position: [3, 0.9, 4]
components:
  - DamageManager: { hp: 50 }
children:
  - { name: "mixamorig:Hips", position: [0.2, 0, 0] }
)");
    ASSERT_TRUE(person);
    // The pool is made at start, so a frame has to pass before it can be looked up.
    Frames(1);
    auto* health = person->GetComponent<DamageManager>();
    ASSERT_TRUE(health->clot_on_land) << "the pool of blood is made at start";
    GameObject* pool = health->clot_on_land.get();
    EXPECT_EQ(pool->transform()->parent(), person->transform());
    EXPECT_FALSE(pool->activeSelf());
    // 100 damage against 50 hp kills in a single call.
    health->ApplyDamage(100);
    Frames(1);
    EXPECT_TRUE(pool->activeSelf());
    Advance(1.1f);
    // The person stands at x = 3 and the hips are offset by 0.2, which puts them at 3.2 in the
    // world. A pool left under the person's own origin would fail here.
    EXPECT_NEAR(pool->transform()->position().x, 3.2f, 1e-3f) << "under the hips";
    EXPECT_TRUE(pool->GetComponent<Animator>()->IsEnabled()) << "it spreads";
}

}  // namespace
}  // namespace sniper::test
