// The scene gun, bullet holes and the kill score with its distance bonus.
#include "actors/ProjectileMoveScript.h"
#include "platform/animation/Animator.h"
#include "platform/object/World.h"
#include "support/GameFixture.h"
#include "weapon/BulletHole.h"
#include "weapon/ScoreManager.h"
#include "weapon/gunNewBehaviourScript.h"

namespace sniper::test {
namespace {

// A limit belongs to the lower step: 500 still gives 1 and 1000 still gives 2. The award is
// multiplier times worth times (1 + distance / 10), with the fraction cut off: 1000.5 gives 5 *
// 100 * 101.
TEST(KillScore, TheDistanceMultiplierStepsAt500And1000And1500) {
    struct Case {
        float distance;
        int multiplier, award;  // for a kill worth 100
    };
    for (const Case c : {Case{0, 1, 100}, Case{500, 1, 5100}, Case{600, 2, 2 * 100 * 61}, Case{1000, 2, 2 * 100 * 101},
                         Case{1000.5f, 5, 5 * 100 * 101}, Case{1500, 5, 5 * 100 * 151}, Case{1500.5f, 10, 10 * 100 * 151}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(ScoreManager::DistanceMultiplier(c.distance), c.multiplier);
        EXPECT_EQ(ScoreManager::Award(100, c.distance), c.award);
    }
}

using SecondaryGuns = GameFixture;

TEST_F(SecondaryGuns, TheKillScoreAddsUpKeepsTheLongestKillAndShowsTheLastForThreeSeconds) {
    GameObject* counter = Load(R"(
name: Counter
components:
  - ScoreManager: { scoreLabel: "Counter/Score#Text", bestLabel: "Counter/Best#Text", hitLabel: "Counter/Hit#Text", hitType: "HEADSHOT" }
children:
  - { name: Score, components: [ {Text: {}} ] }
  - { name: Best, components: [ {Text: {}} ] }
  - { name: Hit, components: [ {Text: {}} ] }
)");
    auto* score = counter->GetComponent<ScoreManager>();
    // 600 m gives 2 * 100 * 61 = 12200. The nearer kill adds 10 * 3 = 30 and replaces the latest
    // distance but not the best one.
    score->AddScore(100, 600);
    score->AddScore(10, 20);
    EXPECT_EQ(score->Score, 12200 + 30);
    EXPECT_EQ(score->BestDistance, 600.0f);  // never shrinks
    EXPECT_EQ(score->lastestDistance, 20.0f);
    // The labels are written during the frame, not by AddScore, so they are read after one.
    Frames(1);
    EXPECT_EQ(Find("Counter/Score")->GetComponent<Text>()->text(), "SCORE 12230");
    EXPECT_EQ(Find("Counter/Best")->GetComponent<Text>()->text(), "BEST 600 M.");
    EXPECT_EQ(Find("Counter/Hit")->GetComponent<Text>()->text(), "HEADSHOT 20 M.\n+30");
    // Counted from the last kill; once the three seconds are over the label's whole object is
    // hidden.
    Advance(3.1f);
    EXPECT_FALSE(score->showdistance);
    EXPECT_FALSE(Find("Counter/Hit")->activeSelf());
}

TEST_F(SecondaryGuns, TheSceneGunFiresAPhysicalBulletEverySecond) {
    GameObject* gun = Load(R"(
name: Turret
components:
  - Animator: {}
  - gunNewBehaviourScript: { bullet: fixture_projectile, start_point: Turret/Muzzle, anim: "Turret#Animator", bullet_force: 10 }
children:
  - { name: Muzzle, position: [0, 0, 1] }
)");
    // Gives the component its start and a first update, after which the animator flag is set.
    Frames(2);
    EXPECT_TRUE(gun->GetComponent<Animator>()->GetBool("Fire"));
    Advance(1.0f);
    Advance(1.05f);
    // About 2.08 s have passed, so the shots at one and two seconds have been fired and the third
    // is not yet due.
    EXPECT_EQ(FindObjectsOfType<ProjectileMoveScript>().size(), 2u);
}

TEST_F(SecondaryGuns, ABulletHoleRemovesItselfAfterItsTime) {
    Load("name: Hole\ncomponents: [ {BulletHole: {despawnTime: 2}} ]\n");
    // 1.9 s is just under the despawn time of 2 s, and the next step goes to 2.1 s, just past it.
    Advance(1.9f);
    EXPECT_NE(Find("Hole"), nullptr);
    Advance(0.2f);
    EXPECT_EQ(Find("Hole"), nullptr);
}

}  // namespace
}  // namespace sniper::test
