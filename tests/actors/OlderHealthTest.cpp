// The older health components some scenes still carry.
#include "actors/DamageManager1.h"
#include "actors/damage_manager_1.h"
#include "actors/damage_manager_2.h"
#include "platform/animation/Animator.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

using OlderHealthTest = GameFixture;

// Health runs 50, 20, -10 and is not clamped. The third hit finds the actor dead and changes
// neither value, so distancedamage keeps the 40 of the last hit that landed, not 99.
TEST_F(OlderHealthTest, DamageOnlyLandsWhileAlive) {
    GameObject* go = Load("name: Old\ncomponents: [ {damage_manager_1: {hp: 50}} ]\n");
    auto* d = go->GetComponent<damage_manager_1>();
    d->ApplyDamage(30, Vector3(0), 12.5f);
    EXPECT_EQ(d->hp, 20);
    EXPECT_FLOAT_EQ(d->distancedamage, 12.5f);
    d->ApplyDamage(30, Vector3(0), 40.0f);
    d->ApplyDamage(30, Vector3(0), 99.0f);  // already dead: ignored
    EXPECT_EQ(d->hp, -10);
    EXPECT_FLOAT_EQ(d->distancedamage, 40.0f);
}

TEST_F(OlderHealthTest, DamageManager1PlaysItsDeathWhenHealthRunsOut) {
    GameObject* go = Load(R"(
name: Old
components: [ {Animator: {}}, {DamageManager1: {hp: 10, deadbody: [BulletCam_Standard]}} ]
)");
    auto* d = go->GetComponent<DamageManager1>();
    Frames(1);
    EXPECT_FALSE(go->GetComponent<Animator>()->GetBool("Death"));
    // Health is written directly, without a damage call, so the death has to be noticed by the
    // component itself during the next frame.
    d->hp = 0;
    Frames(1);
    EXPECT_TRUE(go->GetComponent<Animator>()->GetBool("Death"));
}

TEST_F(OlderHealthTest, CopyTransformsPosesTheCorpseBoneByBone) {
    GameObject* body = Load(R"(
name: Body
position: [1, 0, 0]
children:
  - name: Hips
    position: [0, 1, 0]
    children:
      - name: Head
        position: [0, 0.6, 0.1]
)");
    GameObject* corpse = Load(R"(
name: Corpse
children:
  - name: Hips
    children:
      - name: Head
  - name: Extra
    position: [5, 5, 5]
)");
    GameObject* host = Load("name: Old\ncomponents: [ {damage_manager_2: {}} ]\n");
    // The source is given as a transform and the corpse as a GameObject; the host only carries the
    // component. The head ends up at the sum of the offsets along the chain: x 1, y 1 + 0.6 = 1.6,
    // z 0.1.
    host->GetComponent<damage_manager_2>()->CopyTransformsRecurse(body->transform(), corpse);
    Vector3 head = corpse->transform()->Find("Hips/Head")->position();
    EXPECT_NEAR(head.x, 1.0f, 1e-5f);
    EXPECT_NEAR(head.y, 1.6f, 1e-5f);
    EXPECT_NEAR(head.z, 0.1f, 1e-5f);
    // Extra keeps its local 5 and the corpse's root has moved to x = 1, which gives 6.
    EXPECT_NEAR(corpse->transform()->Find("Extra")->position().x, 6.0f, 1e-5f);  // no match: moves with its parent
}

}  // namespace
}  // namespace sniper::test
