// The presets a designer sets on an actor are applied at wake, in a fixed order in which
// each command clears what it overrides.

#include "BehaviourFixture.h"

namespace sniper::test {
namespace {

// Wakes actors with chosen preset fields and checks the flags that remain, the agent's speed and
// the pose one frame later. Among idle, run, walk and slow walk the earlier command wins, but the
// crouch, wall, cover and zombie presets act later and clear the gait before them. A speed can
// outlive the gait that set it, since the zombie gaits do not touch the agent. The single tests
// cover this, vehicles, actors without components and the full human template.
struct WakeCase {
    const char* name;
    const char* presets;
    // Flags after wake.
    bool idle, run, walk, walk_slow, crouch_sneak, sneak_wall_walk, sneak_wall_walk_mirror, cover_idle_90;
    // Stays at the 3.5 of the inline agent when no preset sets a speed, as in the row "nothing".
    float speed;        // agent speed after wake
    // The graph takes its bools in when it updates, so the pose is only known after a frame, while
    // flags and speed are already set at wake.
    const char* pose;   // animator state after the first frame
};

// Puts the row's name, such as "run beats walk", into the failure message.
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

class WakePresets : public BehaviourFixture, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(WakePresets, ApplyInOrderSoTheFirstCommandWins) {
    const WakeCase& c = GetParam();
    Behaviour_AI* ai = Actor(c.presets);
    ASSERT_TRUE(ai);
    // A preset given as true may be expected false. With "walk: true, run: true" the run command
    // clears walk, leaving only run and a speed of 3.0. "wall then mirror" is the exception in
    // which both flags stay set and only the pose shows the mirror.
    EXPECT_EQ(ai->idle, c.idle);
    EXPECT_EQ(ai->run, c.run);
    EXPECT_EQ(ai->walk, c.walk);
    EXPECT_EQ(ai->walk_slow, c.walk_slow);
    EXPECT_EQ(ai->crouch_sneak, c.crouch_sneak);
    EXPECT_EQ(ai->sneak_wall_walk, c.sneak_wall_walk);
    EXPECT_EQ(ai->sneak_wall_walk_mirror, c.sneak_wall_walk_mirror);
    EXPECT_EQ(ai->cover_idle_90, c.cover_idle_90);
    EXPECT_FLOAT_EQ(Agent(ai)->speed, c.speed);
    // Has to follow the checks above, so that they see the state left by waking and not by a later
    // update.
    Frames(1);
    EXPECT_EQ(Anim(ai)->CurrentStateName(), c.pose);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Behaviour, WakePresets, ::testing::Values(
    //        name                   presets                                             idle  run    walk   slow   crouch wall   mirror c90    speed  pose
    WakeCase{"nothing",             "",                                                 false, false, false, false, false, false, false, false, 3.5f, "Idle"},
    WakeCase{"idle",                "idle: true",                                       true,  false, false, false, false, false, false, false, 0.0f, "Idle"},
    WakeCase{"idle beats run",      "idle: true, run: true",                            true,  false, false, false, false, false, false, false, 0.0f, "Idle"},
    WakeCase{"run beats walk",      "walk: true, run: true",                            false, true,  false, false, false, false, false, false, 3.0f, "Run"},
    WakeCase{"walk beats slow",     "walk: true, walk_slow: true",                      false, false, true,  false, false, false, false, false, 1.8f, "Walk"},
    WakeCase{"slow walk",           "walk_slow: true",                                  false, false, false, true,  false, false, false, false, 0.5f, "SlowWalk"},
    WakeCase{"run overridden",      "run: true, isOverRideSpeed: true, overRideSpeed: 5", false, true, false, false, false, false, false, false, 5.0f, "Run"},
    WakeCase{"car",                 "car_drive: true",                                  false, false, false, false, false, false, false, false, 12.0f, "Idle"},
    WakeCase{"vehicle",             "it_is_vehicle: true",                              false, false, false, false, false, false, false, false, 9.0f, "Idle"},
    WakeCase{"slow vehicle",        "it_is_vehicle: true, isOverRideSpeed: true, overRideSpeed: 7", false, false, false, false, false, false, false, false, 3.0f, "Idle"},
    WakeCase{"crouch beats walls",  "crouch_sneak: true, sneak_wall_walk: true, sneak_wall_walk_mirror: true", false, false, false, false, true, false, false, false, 1.5f, "CrouchSneak"},
    WakeCase{"walk then crouch",    "walk: true, crouch_sneak: true",                   false, false, false, false, true,  false, false, false, 1.5f, "CrouchSneak"},
    WakeCase{"wall sneak",          "sneak_wall_walk: true",                            false, false, false, false, false, true,  false, false, 1.0f, "WallSneak"},
    WakeCase{"wall then mirror",    "sneak_wall_walk: true, sneak_wall_walk_mirror: true", false, false, false, false, false, true, true, false, 1.0f, "WallSneakMirror"},
    WakeCase{"wall then cover",     "sneak_wall_walk: true, cover_idle_90: true",       false, false, false, false, false, false, false, true,  0.0f, "Cover90"}));
// clang-format on

TEST_F(BehaviourFixture, AVehicleThatWakesSlowRunsAtItsOverrideSpeed) {
    // The override value is not used at wake: the slow vehicle starts at 3.0 and not at 7, nor at
    // the 9.0 of a vehicle without an override.
    Behaviour_AI* ai = Actor("it_is_vehicle: true, isOverRideSpeed: true, overRideSpeed: 7");
    ASSERT_TRUE(ai);
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 3.0f);
    // Without an override run_fun would set 3.0, the speed the vehicle already has, so only 7.0
    // shows that the override was used.
    ai->run_fun();
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 7.0f);
}

TEST_F(BehaviourFixture, PresetZombieGaitsSetTheirBoolsAndKeepTheSpeed) {
    Behaviour_AI* crawler = Actor("zombie_crawl: true");
    ASSERT_TRUE(crawler);
    EXPECT_TRUE(Anim(crawler)->GetBool("zombie_crawl"));
    // 3.5 comes from the inline agent; the crawl preset changes only flags and bools.
    EXPECT_FLOAT_EQ(Agent(crawler)->speed, 3.5f);

    Behaviour_AI* runner = Actor("zombie_run: true, walk: true");
    ASSERT_TRUE(runner);
    EXPECT_TRUE(Anim(runner)->GetBool("zombie_run"));
    EXPECT_FALSE(Anim(runner)->GetBool("Walk"));  // set by the walk preset, cleared by the gait
    EXPECT_FALSE(runner->walk);
    // The walk preset lowers 3.5 to 1.8 first. The zombie gait then clears the walk flag and bool
    // but leaves the speed, so 1.8 remains.
    EXPECT_FLOAT_EQ(Agent(runner)->speed, 1.8f);
}

TEST_F(BehaviourFixture, AnActorWithoutAgentOrAnimatorWakesOnFlagsAlone) {
    // Run must still beat walk here, which shows that the flags are settled even when there is no
    // agent or animator to act on.
    Behaviour_AI* ai = Actor("walk: true, run: true", /*withAgent=*/false, /*withAnimator=*/false);
    ASSERT_TRUE(ai);
    EXPECT_FALSE(ai->agent);
    EXPECT_TRUE(ai->run);
    EXPECT_FALSE(ai->walk);
    Frames(3);  // no agent: no waypoints, no failure
}

TEST_F(BehaviourFixture, TheHumanTemplateWakesStandingWithItsParts) {
    Behaviour_AI* ai = Human();
    ASSERT_TRUE(ai);
    GameObject* go = ai->gameObject();
    EXPECT_TRUE(ai->agent);
    // The template has to wire the field to the animator on its own root object, the one that Anim
    // looks up.
    EXPECT_EQ(ai->anim.get(), Anim(ai));
    EXPECT_TRUE(go->transform()->Find("mixamorig:Head"));
    EXPECT_TRUE(go->transform()->Find("mixamorig:Hips"));
    EXPECT_EQ(go->tag(), "floor");
    // Flash returns null when gun_mine is not set, so this has to stop the test before the next
    // line dereferences it.
    ASSERT_TRUE(Flash(ai));
    EXPECT_FALSE(Flash(ai)->activeSelf());
    // No extra frame is needed, as Human has already run one.
    EXPECT_EQ(Anim(ai)->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace sniper::test
