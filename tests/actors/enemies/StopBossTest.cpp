// The boss-stopping triggers: the first body of a try is stopped (failing campaign
// mission 47), the second also raises his hands, later ones pass; a new try of the
// mission stops its boss again.

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/StopBoss.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/store/StoredSettings.h"
#include "EnemiesFixture.h"

namespace sniper::test {
namespace {

// Walks actors into the stop posts of an escape scene and checks who is halted, with what pose,
// and whether the mission fails. Walker makes a moving actor, Reach puts him on a post and steps
// frames, and Stopped reads the outcome. The two class-wide flags StopBoss::check and check2 carry
// the order of arrivals between posts: the first stop sets one, the second the other. The base
// fixture clears both around a test, so none inherits a spent stop.
class StopBossTest : public EnemiesFixture {
protected:
    /// A walking actor.
    Behaviour_AI* Walker() {
        GameObject* go = Spawn("fixture_actor_human");
        // Starts him clear of the posts, so that no stop is spent before Reach moves him.
        go->transform()->SetPosition(Vector3{0, 0.9f, 20});
        auto* ai = go->GetComponent<Behaviour_AI>();
        ai->walk_fun();
        return ai;
    }
    GameObject* Post(const char* name) { return Find(std::string("fixture_enemy_escape(Clone)/") + name); }
    // Jumps onto the post without walking there. The frames that follow let the trigger notice the
    // body and the stop take effect.
    void Reach(Behaviour_AI* ai, GameObject* post) {
        ai->transform()->SetPosition(post->transform()->position());
        Frames(2);
    }
    // A stop has three parts that must agree: the actor's own walk flag, the animator's Walk
    // parameter and the agent's speed. One left behind would have him slide or walk on the spot.
    static bool Stopped(Behaviour_AI* ai) {
        return !ai->walk && !ai->anim->GetBool("Walk") && ai->GetComponent<NavMeshAgent>()->speed == 0.0f;
    }
};

TEST_F(StopBossTest, StopsTheFirstBodyThenTheSecondWithHandsUpThenNoMore) {
    ASSERT_TRUE(Spawn("fixture_enemy_escape"));
    Behaviour_AI* first = Walker();
    Behaviour_AI* second = Walker();
    Frames(1);

    Reach(first, Post("StopA"));
    EXPECT_TRUE(StopBoss::check);
    EXPECT_TRUE(Stopped(first));
    EXPECT_FALSE(first->anim->GetBool("Hands Up"));
    EXPECT_FALSE(Post("StopA")->activeSelf());

    Reach(second, Post("StopB"));
    EXPECT_TRUE(StopBoss::check2);
    EXPECT_TRUE(Stopped(second));
    EXPECT_TRUE(second->anim->GetBool("Hands Up"));
    EXPECT_FALSE(Post("StopB")->activeSelf());

    // Spawned into the same scene, so the flags stay set: new posts alone do not renew the stops.
    ASSERT_TRUE(Spawn("fixture_enemy_escape"));  // fresh posts
    Behaviour_AI* third = Walker();
    Frames(1);
    // Two escapes with the same object names now exist. The used StopA was switched off when it
    // fired, so being active singles out the fresh one.
    GameObject* post = nullptr;
    CurrentWorld().ForEachObject([&](GameObject* go) {
        if (go->name() == "StopA" && go->activeSelf()) post = go;
    });
    ASSERT_TRUE(post);
    Reach(third, post);
    EXPECT_TRUE(third->walk);
    EXPECT_TRUE(post->activeSelf());
}

// A second try of the mission (the scene loaded anew) starts with both stops unspent.
TEST_F(StopBossTest, ANewTryStopsItsFirstBodyAgain) {
    ASSERT_TRUE(Spawn("fixture_enemy_escape"));
    Behaviour_AI* first = Walker();
    Behaviour_AI* second = Walker();
    Frames(1);
    Reach(first, Post("StopA"));
    Reach(second, Post("StopB"));
    // Both flags must be set here, or finding them clear later would prove nothing about the new
    // try.
    ASSERT_TRUE(StopBoss::check && StopBoss::check2);

    // Destroys the actors and posts, so first and second must not be used from here on. The flags
    // are static and do not vanish with the scene; the new try has to clear them.
    CurrentWorld().UnloadActiveScene();  // the mission is played again
    Frames(1);
    ASSERT_TRUE(Spawn("fixture_enemy_escape"));
    Behaviour_AI* again = Walker();
    Frames(1);
    // Checked before he reaches the post: a flag still set would make him the second body and
    // raise his hands.
    EXPECT_FALSE(StopBoss::check);
    Reach(again, Post("StopA"));
    EXPECT_TRUE(StopBoss::check);
    EXPECT_TRUE(Stopped(again));
    EXPECT_FALSE(again->anim->GetBool("Hands Up")) << "stopped as the try's first, not its second";
    EXPECT_FALSE(StopBoss::check2);
}

TEST_F(StopBossTest, OnlyActorBodiesCount) {
    ASSERT_TRUE(Spawn("fixture_enemy_escape"));
    // The crate has a collider but no Behaviour_AI. It must neither spend the first stop nor
    // switch the post off.
    Load(R"(
name: Crate
position: [10, 1, 0]
components:
  - BoxCollider: { size: [0.5, 0.5, 0.5] }
)");
    Frames(2);
    EXPECT_FALSE(StopBoss::check);
    EXPECT_TRUE(Post("StopA")->activeSelf());
}

TEST_F(StopBossTest, TheFirstStopFailsCampaignMission47) {
    GameObject* referee = Load("name: Referee\ncomponents:\n  - GameStat: {}\n");
    // The stored mission index decides whether a stop also fails the mission, so it is set before
    // the boss gets to the post.
    Prefs().SetInt(keys::level_num, StopBoss::kFailingMissionIndex);
    ASSERT_TRUE(Spawn("fixture_enemy_escape"));
    Behaviour_AI* boss = Walker();
    Frames(1);
    Reach(boss, Post("StopA"));
    EXPECT_TRUE(referee->GetComponent<GameStat>()->flag_fail);
    EXPECT_TRUE(Stopped(boss));
}

TEST_F(StopBossTest, TheFirstStopFailsNoOtherMission) {
    GameObject* referee = Load("name: Referee\ncomponents:\n  - GameStat: {}\n");
    // Any index other than the failing one would do; the stop itself does not depend on it.
    Prefs().SetInt(keys::level_num, 45);
    ASSERT_TRUE(Spawn("fixture_enemy_escape"));
    Behaviour_AI* boss = Walker();
    Frames(1);
    Reach(boss, Post("StopA"));
    EXPECT_FALSE(referee->GetComponent<GameStat>()->flag_fail);
}

}  // namespace
}  // namespace sniper::test
