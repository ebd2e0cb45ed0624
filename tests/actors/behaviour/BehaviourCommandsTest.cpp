// Each command's flags, agent speed and animator parameters, and the commands that a dead
// actor ignores.

#include <cmath>
#include <limits>
#include <vector>

#include "BehaviourFixture.h"
#include "actors/ComponentByName.h"

namespace sniper::test {
namespace {

// The table rows run one command by name on a freshly woken actor, then compare the agent's speed,
// the animator's parameters and the actor's flags with what the row expects. The other tests call
// commands directly and cover what a table row cannot: commands after death, halts that act only
// after a delay, the freeze while waiting for a bullet, and actors with no agent or animator.
// Order matters throughout, since presets act at wake, animator bools are set after that, and the
// command comes last.
constexpr float kUnchanged = std::numeric_limits<float>::quiet_NaN();
using Names = std::vector<const char*>;

// One row reads from left to right in the order the test uses it: presets, bools set by hand, then
// the expected results. An empty list checks nothing, so a row may leave out effects it does not
// cover.
struct CommandCase {
    const char* command;
    const char* presets;    // Behaviour_AI fields before wake
    Names before;           // animator bools set true before the command
    // Rows that use kUnchanged are compared with the speed the actor had after its presets, so
    // they do not repeat a number that belongs to another command.
    float speed;            // agent speed after it, or kUnchanged
    // These names go to the animator and are case sensitive: "Walk" here is an animator bool,
    // while "walk" in the flag lists is a field of Behaviour_AI.
    Names on, off;          // animator bools (and triggers) after it
    Names flagsOn, flagsOff;
    int animatorEnabled = -1;  // -1: not checked; the animator is switched off before the command when 1
    // The parameter is compared with the row's own speed, so a row with gait set needs a real
    // number; kUnchanged is NaN and would fail the comparison.
    bool gait = false;         // the speed is a gait: the animator's MoveSpeed follows it
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as
// CommandCase. Failures then name the command instead of dumping the bytes of the row.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.command; }

class Commands : public BehaviourFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, SetTheirFlagsSpeedAndAnimatorParameters) {
    const CommandCase& c = GetParam();
    Behaviour_AI* ai = Actor(c.presets);
    ASSERT_TRUE(ai);
    Animator* anim = Anim(ai);
    // Set after the actor has woken, because preset commands change the same bools and could clear
    // them before the tested command runs.
    for (const char* p : c.before) anim->SetBool(p, true);
    // With the animator off beforehand, the final check passes only if the command itself switches
    // it on.
    if (c.animatorEnabled == 1) anim->SetEnabled(false);
    // Must be read before the call, as rows with kUnchanged have nothing else to compare with.
    const float speedBefore = Agent(ai)->speed;

    ASSERT_TRUE(ai->CallMethod(c.command));

    // NaN is not equal to itself, so the marker is found with isnan and not with ==. Example:
    // zombie_crawl_fun wakes with walk at 1.8, its row says kUnchanged, and 1.8 is expected again.
    EXPECT_FLOAT_EQ(Agent(ai)->speed, std::isnan(c.speed) ? speedBefore : c.speed);
    if (c.gait) {
        EXPECT_FLOAT_EQ(anim->GetFloat(Behaviour_AI::kMoveSpeedParameter), c.speed);
    }
    // No frame runs between the command and this check, so triggers can still be read with GetBool
    // before a graph update uses them up.
    for (const char* p : c.on) EXPECT_TRUE(anim->GetBool(p)) << p;
    for (const char* p : c.off) EXPECT_FALSE(anim->GetBool(p)) << p;
    for (const char* f : c.flagsOn) EXPECT_TRUE(byname::BoolField(ai, f)) << f;
    for (const char* f : c.flagsOff) EXPECT_FALSE(byname::BoolField(ai, f)) << f;
    if (c.animatorEnabled >= 0) {
        EXPECT_EQ(anim->IsEnabled(), c.animatorEnabled == 1);
    }
}

// Used both as bools set before the walk commands and as bools expected off after them, which
// shows that the command clears each one.
const Names kStanding{"Rifle Idle", "Sniper Idle", "Stand", "Idle"};
const Names kZombieClears{"Idle", "Run", "Walk", "Rifle_Idle"};
// Flag names of Behaviour_AI, not animator parameters; pass them only in flagsOn or flagsOff.
const Names kMoving{"idle", "run", "walk", "walk_slow"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Behaviour, Commands, ::testing::Values(
    CommandCase{"idle_fun", "walk: true, move_to_cover_point: true",
        {"Run", "Walk", "sneak_wall_walk_mirror", "cover_idle_180"}, 0.0f,
        {"Rifle Idle", "crouch_idle", "Idle"}, {"Run", "Walk", "sneak_wall_walk_mirror", "cover_idle_180"},
        {"idle"}, {"walk", "walk_slow", "run", "move_to_cover_point"}},
    CommandCase{"run_fun", "idle: true, wait_for_bullet: true",
        {"Walk", "cover_idle_90", "cover_idle_180", "Pistol Ready", "sneak_wall_walk_mirror", "Praying"}, 3.0f,
        {"Run"}, {"Walk", "cover_idle_90", "cover_idle_180", "Pistol Ready", "sneak_wall_walk_mirror", "Praying"},
        {"run"}, {"idle", "walk", "walk_slow", "wait_for_bullet"}, 1, true},
    CommandCase{"walk_fun", "run: true", kStanding, 1.8f, {"Walk"}, kStanding,
        {"walk"}, {"idle", "run", "walk_slow"}, -1, true},
    CommandCase{"walk_slow_fun", "walk: true", kStanding, 0.5f, {"Walk"}, kStanding,
        {"walk_slow", "walk"}, {"idle", "run"}, -1, true},
    CommandCase{"crouch_sneak_fun", "walk: true, wait_for_bullet: true",
        {"sneak_wall_walk", "sneak_wall_walk_mirror", "cover_idle_90"}, 1.5f,
        {"crouch_sneak"}, {"sneak_wall_walk", "sneak_wall_walk_mirror", "cover_idle_90"},
        {"crouch_sneak"}, {"idle", "run", "walk", "walk_slow", "wait_for_bullet", "sneak_wall_walk", "sneak_wall_walk_mirror"}, 1, true},
    CommandCase{"sneak_wall_walk_fun", "crouch_sneak: true", {"crouch_sneak"}, 1.0f,
        {"sneak_wall_walk"}, {"crouch_sneak"}, {"sneak_wall_walk"}, {"crouch_sneak", "walk", "run"}, 1, true},
    CommandCase{"sneak_wall_walk_mirror_fun", "crouch_sneak: true", {"crouch_sneak"}, 1.0f,
        {"sneak_wall_walk_mirror"}, {"crouch_sneak"}, {"sneak_wall_walk_mirror"}, {"crouch_sneak", "walk", "run"}, 1, true},
    CommandCase{"cover_idle_90_fun", "run: true, sneak_wall_walk: true", {"crouch_sneak", "Run"}, 0.0f,
        {"cover_idle_90"}, {"crouch_sneak", "Run"}, {"cover_idle_90"}, {"run", "crouch_sneak", "sneak_wall_walk"}, 1},
    CommandCase{"cover_idle_180_fun", "crouch_sneak: true", {"crouch_sneak", "Run"}, 0.0f,
        {"cover_idle_180"}, {"crouch_sneak", "Run"}, {"cover_idle_180"}, {"run", "crouch_sneak", "sneak_wall_walk"}, 1},
    CommandCase{"zombie_crawl_fun", "walk: true", kZombieClears, kUnchanged, {"zombie_crawl"}, kZombieClears,
        {"zombie_crawl"}, kMoving},
    CommandCase{"zombie_runner_fun", "walk: true", kZombieClears, kUnchanged, {"zombie_run"}, kZombieClears,
        {"zombie_run"}, kMoving},
    CommandCase{"take_cover_enemy", "run: true", kZombieClears, kUnchanged, {"Cover"}, kZombieClears, {}, kMoving},
    CommandCase{"panic_fun", "walk: true", {"Run", "Walk"}, 0.0f, {"Nervous", "panic_trig"}, {"Run", "Walk"},
        {}, {"walk", "walk_slow", "run"}},
    CommandCase{"goback_fun", "", {}, 3.0f, {"Run"}, {}, {"run", "goback"}, {}, -1, true},
    CommandCase{"move", "walk: true, wait_for_bullet: true", {}, 1.0f, {}, {}, {}, {"wait_for_bullet"}, -1, true},
    CommandCase{"wait_for_bullet_fun", "walk: true", {}, 0.0f, {}, {}, {"wait_for_bullet", "walk"}, {}},
    CommandCase{"halt_invoke", "walk: true", {}, 0.0f, {}, {}, {}, kMoving, 0},
    CommandCase{"halt_car", "car_drive: true", {}, 0.0f, {}, {}, {"car_drive"}, {}},
    CommandCase{"halt_not_car", "it_is_vehicle: true", {}, 9.0f, {}, {}, {}, {}},
    CommandCase{"halt_position_only", "walk: true", {"Walk"}, 0.0f, {"Walk"}, {}, {"walk"}, {}},
    CommandCase{"halt_in_zombie_level", "zombie_run: true, walk: true", {}, 0.0f, {"zombie_run"}, {}, {}, kMoving, 0},
    CommandCase{"shoot_at_player", "walk: true", {"Rifle Idle"}, 0.0f, {"Shoot"}, {"Rifle Idle"}, {}, {}},
    CommandCase{"got_hit", "", {}, kUnchanged, {"Hit"}, {}, {}, {}},
    CommandCase{"passive_enemy_death_fun", "walk: true", {}, 0.0f, {"Die"}, {}, {"death"}, {}},
    CommandCase{"zombie_hit_fun", "zombie_run: true, zombie_crawl: true", {"zombie_run", "zombie_crawl", "zombie_walk"}, 0.0f,
        {"zombie_attack"}, {"zombie_run", "zombie_crawl", "zombie_walk"}, {}, {"zombie_run", "zombie_crawl", "idle", "run", "walk"}},
    CommandCase{"death_fun", "walk: true, can_run: true, scared: true", {}, 0.0f, {}, {},
        {"death"}, {"idle", "can_run", "run", "scared", "walk", "walk_slow"}, 1},
    CommandCase{"death_fun_zombie", "zombie_run: true, can_run: true", {}, 0.0f, {"die"}, {},
        {"death"}, {"idle", "can_run", "run", "walk", "walk_slow"}, 1}));
// clang-format on

TEST_F(BehaviourFixture, RunAndWalkOnADeadActorChangeNothingButASlowWalkStillApplies) {
    // Waking idle leaves the agent at speed 0, so a run or walk that got through would show up as
    // 3.0 or 1.8.
    Behaviour_AI* ai = Actor("idle: true");
    ASSERT_TRUE(ai);
    ai->death_fun();
    Animator* anim = Anim(ai);
    ai->run_fun();
    ai->walk_fun();
    EXPECT_FALSE(ai->run);
    EXPECT_FALSE(ai->walk);
    EXPECT_FALSE(anim->GetBool("Run"));
    EXPECT_FALSE(anim->GetBool("Walk"));
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 0.0f);

    ai->walk_slow_fun();  // no death test: level scripts rely on it
    EXPECT_TRUE(ai->walk_slow);
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 0.5f);
}

TEST_F(BehaviourFixture, ADeadActorSchedulesNothing) {
    // The full template is needed here: the inline actor has no child objects for the last check
    // to look at.
    Behaviour_AI* ai = Human();
    ASSERT_TRUE(ai);
    ai->death_fun();
    // Return values are ignored on purpose, since a dead actor may accept the call; only the
    // absence of later effects counts.
    for (const char* command : {"halt_every_one", "shoot_at_player", "take_cover_enemy", "move_to_cover_point_fun",
                                "death_target_with_passive_fun", "OnMuzzle"})
        ai->CallMethod(command);
    EXPECT_FALSE(ai->IsInvoking());
    // Five seconds is longer than the four-second halt delay, so a halt that had been scheduled
    // would have switched the animator off by now.
    Advance(5.0f);
    EXPECT_TRUE(Anim(ai)->IsEnabled());  // no halt froze the corpse
    // The child is picked by its position in the template, so reordering the children of the human
    // actor makes this check a different object.
    EXPECT_FALSE(ai->transform()->GetChild(3)->gameObject()->activeSelf());
}

TEST_F(BehaviourFixture, MoveOnADeadActorRestoresTheAnimationButNotTheSpeed) {
    Behaviour_AI* ai = Actor("walk: true");
    ASSERT_TRUE(ai);
    ai->wait_for_bullet_fun();
    ai->death_fun();
    // On a living actor move sets the speed to 1.0. Here it may only undo the freeze: the playback
    // rate returns to 1 and the waiting flag is cleared.
    ai->move();
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 0.0f);
    EXPECT_FLOAT_EQ(Anim(ai)->speed, 1.0f);
    EXPECT_FALSE(ai->wait_for_bullet);
}

TEST_F(BehaviourFixture, AHaltTakesEffectFourSecondsLaterAndSparesAnActorKilledMeanwhile) {
    Behaviour_AI* survivor = Actor("walk: true");
    Behaviour_AI* victim = Actor("walk: true");
    ASSERT_TRUE(survivor && victim);
    survivor->halt_every_one();
    victim->halt_every_one();
    // Stops just short of the four-second delay, so both halts are still pending and the walk goes
    // on at 1.8.
    Advance(3.9f);
    EXPECT_TRUE(survivor->walk);
    EXPECT_FLOAT_EQ(Agent(survivor)->speed, 1.8f);
    // The death falls between ordering the halt and its effect, so the halt has to look at the
    // actor's state when it fires, or death has to cancel it.
    victim->death_fun();
    victim->walk_slow_fun();  // the corpse is moved on by a script: the halt must not undo it
    // Brings the total to 4.1 seconds, just past the delay.
    Advance(0.2f);
    EXPECT_FALSE(survivor->walk);
    EXPECT_FLOAT_EQ(Agent(survivor)->speed, 0.0f);
    EXPECT_FALSE(Anim(survivor)->IsEnabled());
    EXPECT_TRUE(victim->walk_slow);
    EXPECT_FLOAT_EQ(Agent(victim)->speed, 0.5f);
    EXPECT_TRUE(Anim(victim)->IsEnabled());
}

TEST_F(BehaviourFixture, WaitingForTheBulletFreezesThePoseAndMoveResumesAtWalkingPace) {
    Behaviour_AI* ai = Actor("run: true");
    ASSERT_TRUE(ai);
    Animator* anim = Anim(ai);
    // The graph needs some frames to get from its start state into Run; without them the freeze
    // would be tested on the wrong pose.
    Advance(0.3f);
    ASSERT_EQ(anim->CurrentStateName(), "Run");
    ai->wait_for_bullet_fun();
    const float frozenAt = anim->CurrentNormalizedTime();
    // A full second would move the normalized time clearly if the animation were still playing.
    Advance(1.0f);
    EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(), frozenAt);
    EXPECT_EQ(anim->CurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 0.0f);

    ai->move();
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 1.0f);  // whatever the gait was
    Advance(0.1f);
    EXPECT_GT(anim->CurrentNormalizedTime(), frozenAt);
}

TEST_F(BehaviourFixture, WaitingForTheBulletHoldsARigidBodyStill) {
    GameObject* go = Load(R"(
name: Flyer
components:
  - Rigidbody: { useGravity: false }
  - Behaviour_AI: { can_fly: true }
)");
    ASSERT_TRUE(go);
    go->GetComponent<Behaviour_AI>()->wait_for_bullet_fun();
    // Physics forces and existing velocity do not move a kinematic body, whereas switching gravity
    // off alone would let it drift on. This actor has no agent whose speed could be set to 0.
    EXPECT_TRUE(go->GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(BehaviourFixture, AZombieHaltRemembersTheSpeedForTheUnhalt) {
    Behaviour_AI* ai = Actor("zombie_run: true");
    ASSERT_TRUE(ai);
    // None of the gaits uses 2.25, so getting it back proves that the speed came from halt_speed
    // and not from a command's default.
    Agent(ai)->speed = 2.25f;
    ai->halt_in_zombie_level();
    EXPECT_FLOAT_EQ(ai->halt_speed, 2.25f);
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 0.0f);
    ai->unhalt_in_zombie_level();
    EXPECT_FLOAT_EQ(Agent(ai)->speed, 2.25f);
    // The halt switches the animator off, as its table row expects, so the unhalt has to switch it
    // on again.
    EXPECT_TRUE(Anim(ai)->IsEnabled());
}

TEST_F(BehaviourFixture, CommandsWithoutAnAgentOrAnimatorSkipThoseSteps) {
    Behaviour_AI* ai = Actor("", /*withAgent=*/false, /*withAnimator=*/false);
    ASSERT_TRUE(ai);
    // death_fun_zombie stays last, because a dead actor ignores some commands and those after it
    // would no longer reach the steps that need an agent or animator.
    for (const char* command : {"idle_fun", "run_fun", "walk_fun", "walk_slow_fun", "crouch_sneak_fun",
                                "cover_idle_90_fun", "take_cover_enemy", "panic_fun", "goback_fun", "move",
                                "wait_for_bullet_fun", "halt_invoke", "halt_in_zombie_level", "shoot_at_player",
                                "got_hit", "move_to_cover_point_fun", "zombie_hit_fun", "death_fun_zombie"})
        EXPECT_TRUE(ai->CallMethod(command)) << command;
    EXPECT_TRUE(ai->death);
    // Lets calls that the commands left pending fire while both components are still absent.
    Advance(3.0f);
}

}  // namespace
}  // namespace sniper::test
