// The human animator graph shows the pose the last commands asked for.

#include <functional>
#include <vector>

#include "BehaviourFixture.h"

namespace sniper::test {
namespace {

// Sends sequences of commands to the full human actor and checks which state its animator graph
// ends in, so it tests the graph together with the bools and triggers that the commands set. The
// other tests drive the animator directly, to show that death states have no way out and that both
// rifle idle parameters work, and run the content check over the files these tests use.
struct PoseCase {
    const char* name;
    std::vector<const char*> commands;
    const char* pose;
};

void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class Poses : public BehaviourFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(Poses, FollowTheCommands) {
    const PoseCase& c = GetParam();
    Behaviour_AI* ai = Human();
    ASSERT_TRUE(ai);
    for (const char* command : c.commands) {
        ASSERT_TRUE(ai->CallMethod(command)) << command;
        // Frames run after each command and not just at the end, so the graph really enters the
        // poses in between. "panic then run" thus tests the way out of Panic, not just the final
        // set of bools.
        Frames(2);
    }
    // walk_fun and walk_slow_fun both set the Walk bool and differ in MoveSpeed, 1.8 against 0.5.
    // After the bullet camera, move sets 1.0, and the row expects Walk although the actor was
    // walking slowly before.
    EXPECT_EQ(Anim(ai)->CurrentStateName(), c.pose);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Behaviour, Poses, ::testing::Values(
    PoseCase{"idle", {"idle_fun"}, "Idle"},
    PoseCase{"walk", {"walk_fun"}, "Walk"},
    PoseCase{"slow walk", {"walk_slow_fun"}, "SlowWalk"},
    PoseCase{"slow walk then walk", {"walk_slow_fun", "walk_fun"}, "Walk"},
    PoseCase{"run", {"idle_fun", "run_fun"}, "Run"},
    PoseCase{"walk then idle", {"walk_fun", "idle_fun"}, "Idle"},
    PoseCase{"crouch sneak", {"walk_fun", "crouch_sneak_fun"}, "CrouchSneak"},
    PoseCase{"wall sneak", {"crouch_sneak_fun", "sneak_wall_walk_fun"}, "WallSneak"},
    PoseCase{"mirrored wall sneak", {"sneak_wall_walk_mirror_fun"}, "WallSneakMirror"},
    PoseCase{"cover 90", {"crouch_sneak_fun", "cover_idle_90_fun"}, "Cover90"},
    PoseCase{"cover 180", {"run_fun", "cover_idle_180_fun"}, "Cover180"},
    PoseCase{"sneaker alarmed runs", {"crouch_sneak_fun", "run_fun"}, "Run"},
    PoseCase{"panic", {"walk_fun", "panic_fun"}, "Panic"},
    PoseCase{"panic then run", {"panic_fun", "run_fun"}, "Run"},
    PoseCase{"going back", {"goback_fun"}, "Run"},
    PoseCase{"take cover", {"run_fun", "take_cover_enemy"}, "Cover"},
    PoseCase{"shoot", {"walk_fun", "shoot_at_player"}, "shooting_standing"},
    PoseCase{"panic then shoot", {"panic_fun", "idle_fun", "shoot_at_player"}, "shooting_standing"},
    PoseCase{"back from the bullet camera", {"walk_slow_fun", "wait_for_bullet_fun", "move"}, "Walk"},
    PoseCase{"scripted death", {"walk_fun", "passive_enemy_death_fun", "walk_slow_fun"}, "DeathAnim1"}));
// clang-format on

TEST_F(BehaviourFixture, TheHumanGraphHasEveryDeathTheHealthComponentPlays) {
    Behaviour_AI* ai = Human();
    ASSERT_TRUE(ai);
    Animator* anim = Anim(ai);
    for (const char* state : {"DeathAnim1", "DeathAnim2", "DeathAnim3", "DeathAnim4"}) {
        EXPECT_TRUE(anim->HasState(state)) << state;
        // Enters the state directly, so the actor itself is still alive and the run command below
        // is not ignored.
        anim->Play(state);
        // Sets the Run bool, which would pull the graph out of any death state that had a
        // transition to Run.
        ai->run_fun();
        Advance(3.0f);
        EXPECT_EQ(anim->CurrentStateName(), state);  // no way back from a death
        // All four states share one actor. Run has to be cleared before going back to Idle, or the
        // graph would leave for Run on the next frame.
        anim->SetBool("Run", false);
        anim->Play("Idle");
        Frames(1);
    }
}

TEST_F(BehaviourFixture, BothRifleIdleSpellingsLeadToTheRiflePose) {
    // A new actor for each spelling, so the bool set in the first round cannot make the second one
    // pass.
    for (const char* param : {"Rifle Idle", "Rifle_Idle"}) {
        Behaviour_AI* ai = Human();
        ASSERT_TRUE(ai);
        Animator* anim = Anim(ai);
        anim->SetBool(param, true);
        Frames(1);
        EXPECT_EQ(anim->CurrentStateName(), "RifleIdle") << param;
    }
}

TEST_F(BehaviourFixture, TheHumanGraphAndTheTestActorsPassTheContentCheck) {
    // The check covers the whole content library, so the result is filtered by path; errors in
    // other files do not fail this test.
    for (const ContentError& e : engine.content().CheckAll()) {
        const bool ours = e.file.find("controllers/Human") != std::string::npos ||
                          e.file.find("templates/fixtures/actors/") != std::string::npos;
        // Does not end the test, so one run lists every matching error.
        if (ours) ADD_FAILURE() << e.ToString();
    }
}

}  // namespace
}  // namespace sniper::test
