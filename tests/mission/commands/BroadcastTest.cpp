// Who receives each mission-wide command: capabilities, life, health components and the
// list each command goes over.
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "mission/commands/CommandsFixture.h"
#include "platform/object/World.h"

namespace sniper::test {
namespace {

// Builds missions from small tables of actors, calls roster commands on them and tells from the
// traces left on controller, animator and agent who received each one. Two table-driven tests
// share one helper and one map of detectors. The first puts the same ten actors on four lists, so
// its result shows a command's selection rule; the second gives each list an actor of its own, so
// its result shows which list was walked. The plain tests after them follow single commands in
// detail, using Advance to step up to and past their delays.
constexpr const char* kEveryCapability =
    "can_run: true, can_getscared: true, can_shoot: true, can_go_back: true, can_die_with_passive: true";

// Every kind of actor a mission lists. "Unhurtable" has every capability but no health
// component; "Dead" has every capability and was killed.
const std::vector<ActorKind> kKinds = {
    {"Runner", "can_run: true"},
    {"Scared", "can_getscared: true"},
    {"Shooter", "can_shoot: true"},
    {"Returner", "can_go_back: true"},
    {"Passive", "can_die_with_passive: true"},
    {"Car", "it_is_vehicle: true", ""},
    {"ArmouredCar", "it_is_vehicle: true"},
    {"WreckedCar", "it_is_vehicle: true", "DamageManager", true},
    {"Dead", kEveryCapability, "DamageManager", true},
    {"Unhurtable", kEveryCapability, ""},
};

// Differs from the 0 and 9 that the speed detectors look for, so a match there must have been
// written by the command.
constexpr float kMarkSpeed = 5.0f;      // agent speed no command sets
// Lies between the 0 of a frozen animator and the 1 that AfterHit restores, so it can be mistaken
// for neither.
constexpr float kMarkAnimSpeed = 0.5f;  // animator speed no command sets

using Detector = std::function<bool(Behaviour_AI&, Animator&, NavMeshAgent&)>;

/// What each command leaves on an actor that received it.
const std::map<std::string, Detector>& Detectors() {
    // Keyed by method name; at() throws for a command without an entry, so a new row needs a
    // detector too. Both shooting commands raise Shoot, so the spare weapon tells them apart: Gun2
    // is built inactive, and it has to be active only for shoot_at_player_fun_2.
    static const std::map<std::string, Detector> d = {
        {"run_fun", [](Behaviour_AI& ai, Animator&, NavMeshAgent&) { return ai.run && !ai.goback; }},
        {"panic_fun", [](Behaviour_AI&, Animator& a, NavMeshAgent&) { return a.GetBool("Nervous"); }},
        {"panic_fun_only_enemy", [](Behaviour_AI&, Animator& a, NavMeshAgent&) { return a.GetBool("Nervous"); }},
        {"shoot_at_player_fun",
         [](Behaviour_AI& ai, Animator& a, NavMeshAgent&) { return a.GetBool("Shoot") && !ai.gun_mine_2->activeSelf(); }},
        {"shoot_at_player_fun_2",
         [](Behaviour_AI& ai, Animator& a, NavMeshAgent&) { return a.GetBool("Shoot") && ai.gun_mine_2->activeSelf(); }},
        {"goback_fun", [](Behaviour_AI& ai, Animator&, NavMeshAgent&) { return ai.goback; }},
        {"halt_car_fun", [](Behaviour_AI&, Animator&, NavMeshAgent& n) { return n.speed == 0.0f; }},
        {"halt_not_car_fun", [](Behaviour_AI&, Animator&, NavMeshAgent& n) { return n.speed == 9.0f; }},
        {"wait_for_bullet_hit_fun", [](Behaviour_AI& ai, Animator&, NavMeshAgent&) { return ai.wait_for_bullet; }},
        {"AfterHit", [](Behaviour_AI&, Animator& a, NavMeshAgent&) { return a.speed == 1.0f; }},
        {"passive_enemy_death_fun",
         [](Behaviour_AI& ai, Animator& a, NavMeshAgent&) {
             // An actor that dies with the group shows just the pending call at this point, while
             // one that falls at once already has Die set.
             return a.GetBool("Die") || ai.IsInvoking("death_target_with_passive_fun_invoke");
         }},
        // Halted at once (no health) or about to halt (alive).
        {"halt_everyone",
         [](Behaviour_AI& ai, Animator&, NavMeshAgent& n) { return n.speed == 0.0f || ai.IsInvoking("halt_invoke"); }},
    };
    return d;
}

// The receivers are compared as a whole set: an unexpected receiver fails the case just as a
// missing one does, and the order of names is irrelevant.
struct Row {
    const char* command;
    std::set<std::string> receivers;
};
// GoogleTest finds this through argument-dependent lookup and prints the command's name instead of
// the raw contents of the row.
void PrintTo(const Row& row, std::ostream* os) { *os << row.command; }

// Actors are inspected straight after the call, with no frame in between, so a delayed command has
// to be recognised by its pending invoke and not by its final effect.
class BroadcastSelectionTest : public CommandsFixture, public ::testing::WithParamInterface<Row> {
protected:
    /// Sends `command` by name to `roster`, as callers reach it, and returns who received it.
    std::set<std::string> Receivers(mission_initial_work* roster, const std::vector<std::string>& names,
                                    const std::string& command) {
        // Marking comes after Mission has started and killed the actors, so it overwrites whatever
        // speeds that left. Without it a vehicle already running at 9 would count as a receiver of
        // halt_not_car_fun that it never got.
        for (const std::string& n : names) {
            Agent(n)->speed = kMarkSpeed;
            Anim(n)->speed = kMarkAnimSpeed;
        }
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns a set.
        EXPECT_TRUE(roster->CallMethod(command)) << command;
        std::set<std::string> got;
        const Detector& received = Detectors().at(command);
        for (const std::string& n : names)
            if (received(*AI(n), *Anim(n), *Agent(n))) got.insert(n);
        return got;
    }
};

// Every list holds every actor: what decides is the command's rule.
TEST_P(BroadcastSelectionTest, EachCommandReachesTheActorsItsRuleSelects) {
    const std::string all = List(Names(kKinds));
    mission_initial_work* roster = Mission(
        kKinds, "all_humans: " + all + ", enemy: " + all + ", enemy_vehicle: " + all + ", pasive_enemy: " + all);
    ASSERT_TRUE(roster);
    EXPECT_EQ(Receivers(roster, Names(kKinds), GetParam().command), GetParam().receivers);
}

// Actors with a health component that were not killed. Car and Unhurtable are missing for lack of
// health, WreckedCar and Dead because they were killed.
const std::set<std::string> kLiving = {"Runner", "Scared", "Shooter", "Returner", "Passive", "ArmouredCar"};
// Covers a vehicle without health, a healthy one and a killed one.
const std::set<std::string> kVehicles = {"Car", "ArmouredCar", "WreckedCar"};

// Takes the first set by value, so the shared constants stay unchanged. Names in both sets merge:
// the six of kLiving and three of kVehicles give eight, as ArmouredCar is in both.
std::set<std::string> Plus(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Dead and Unhurtable hold every capability yet are absent from the single-name rows, so a
// capability counts only together with life and a health component. wait_for_bullet_hit_fun takes
// the living plus vehicles in any state. AfterHit takes whoever has health, dead or alive, so Car
// and Unhurtable drop out. halt_everyone takes the living and those without health, but not the
// killed.
INSTANTIATE_TEST_SUITE_P(
    Commands, BroadcastSelectionTest,
    ::testing::Values(Row{"run_fun", {"Runner"}}, Row{"panic_fun", {"Scared"}},
                      Row{"panic_fun_only_enemy", {"Scared"}}, Row{"shoot_at_player_fun", {"Shooter"}},
                      Row{"shoot_at_player_fun_2", {"Shooter"}}, Row{"goback_fun", {"Returner"}},
                      Row{"halt_car_fun", kVehicles}, Row{"halt_not_car_fun", kVehicles},
                      Row{"wait_for_bullet_hit_fun", Plus(kLiving, kVehicles)},
                      Row{"AfterHit", Plus(kLiving, {"WreckedCar", "Dead"})},
                      Row{"passive_enemy_death_fun", kLiving},
                      Row{"halt_everyone", Plus(kLiving, {"Car", "Unhurtable"})}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.command); });

// Four actors able to do everything, each on one list only.
class BroadcastListTest : public BroadcastSelectionTest {};

// All four actors are alive, have health and meet every rule in the table above, so only list
// membership can separate them. For goback_fun, Enemy must be marked while Human, equally able to
// go back, stays untouched.
TEST_P(BroadcastListTest, EachCommandGoesOverItsOwnList) {
    const std::string everything = std::string(kEveryCapability) + ", it_is_vehicle: true";
    const std::vector<ActorKind> actors = {
        {"Human", everything}, {"Enemy", everything}, {"Vehicle", everything}, {"PassiveEnemy", everything}};
    mission_initial_work* roster =
        Mission(actors, "all_humans: " + List({"Human"}) + ", enemy: " + List({"Enemy"}) +
                            ", enemy_vehicle: " + List({"Vehicle"}) + ", pasive_enemy: " + List({"PassiveEnemy"}));
    ASSERT_TRUE(roster);
    EXPECT_EQ(Receivers(roster, Names(actors), GetParam().command), GetParam().receivers);
}

// The lambda's result becomes part of the test name, so a command may appear once per table and
// must consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, BroadcastListTest,
    ::testing::Values(Row{"run_fun", {"Human"}}, Row{"panic_fun", {"Human"}}, Row{"panic_fun_only_enemy", {"Enemy"}},
                      Row{"shoot_at_player_fun", {"Human"}}, Row{"shoot_at_player_fun_2", {"Human"}},
                      Row{"goback_fun", {"Enemy"}}, Row{"halt_car_fun", {"Vehicle"}},
                      Row{"halt_not_car_fun", {"Vehicle"}}, Row{"wait_for_bullet_hit_fun", {"Human"}},
                      Row{"AfterHit", {"Human"}}, Row{"passive_enemy_death_fun", {"PassiveEnemy"}},
                      Row{"halt_everyone", {"Human"}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.command); });

// --- details of single commands -----------------------------------------------------------------

using BroadcastTest = CommandsFixture;

// The list is written by hand because List() puts "Mission/" before each name and cannot express
// an empty entry. Prop has health but no Behaviour_AI.
TEST_F(BroadcastTest, EmptyEntriesAndActorsWithoutAControllerAreSkipped) {
    const std::string moreChildren =
        "  - name: Prop\n"
        "    components: [ {DamageManager: {}} ]\n";
    mission_initial_work* roster = Mission({{"Runner", "can_run: true"}, {"Gone", "can_run: true"}},
                                           "all_humans: [none, Mission/Prop, Mission/Gone, Mission/Runner]",
                                           moreChildren);
    // The frame lets the destruction take effect. The list keeps its length, so slot 2 is still
    // there but refers to nothing.
    Destroy(Actor("Gone"));
    Frames(1);
    ASSERT_FALSE(roster->all_humans[2]);
    for (const char* command : {"run_fun", "panic_fun", "shoot_at_player_fun", "wait_for_bullet_hit_fun", "AfterHit",
                                "halt_everyone", "passive_enemy_death_fun"})
        EXPECT_TRUE(roster->CallMethod(command)) << command;
    // Runner is last in the list, so its flag proves that run_fun went on past the three unusable
    // entries.
    EXPECT_TRUE(AI("Runner")->run);
}

TEST_F(BroadcastTest, PassiveEnemiesThatCanDieWithTheGroupFallASecondAndAHalfLater) {
    mission_initial_work* roster =
        Mission({{"WithGroup", "can_die_with_passive: true"}, {"Alone", ""}},
                "pasive_enemy: " + List({"WithGroup", "Alone"}));
    roster->passive_enemy_death_fun();
    EXPECT_TRUE(AI("Alone")->death);
    EXPECT_FALSE(AI("WithGroup")->death);
    Advance(1.4f);
    EXPECT_FALSE(AI("WithGroup")->death);
    Advance(0.2f);
    EXPECT_TRUE(AI("WithGroup")->death);
    EXPECT_TRUE(Anim("WithGroup")->GetBool("Die"));
}

// Van has no health component and is frozen all the same because it is a vehicle; Guard is an
// ordinary living actor for comparison.
TEST_F(BroadcastTest, AVehicleThatStillLivesFreezesForTheBulletLikeAnyOther) {
    mission_initial_work* roster =
        Mission({{"Truck", "it_is_vehicle: true"}, {"Van", "it_is_vehicle: true", ""}, {"Guard", ""}},
                "all_humans: " + List({"Truck", "Van", "Guard"}));
    // Starts the animators at normal speed, so the zero checked below has to come from the
    // command.
    for (const char* n : {"Truck", "Van", "Guard"}) Anim(n)->speed = 1.0f;
    roster->wait_for_bullet_hit_fun();
    for (const char* n : {"Truck", "Van", "Guard"}) {
        EXPECT_TRUE(AI(n)->wait_for_bullet) << n;
        EXPECT_EQ(Anim(n)->speed, 0.0f) << n;
        EXPECT_EQ(Agent(n)->speed, 0.0f) << n;
    }
}

TEST_F(BroadcastTest, DeadActorsNeitherPanicNorShootButStillResumeMoving) {
    mission_initial_work* roster =
        Mission({{"Corpse", kEveryCapability, "DamageManager", true}}, "all_humans: " + List({"Corpse"}));
    Behaviour_AI* ai = AI("Corpse");
    // The frozen state is set by hand, since wait_for_bullet_hit_fun passes over a dead actor that
    // is no vehicle.
    ai->wait_for_bullet = true;
    Anim("Corpse")->speed = 0.0f;
    Agent("Corpse")->speed = 0.0f;

    roster->panic_fun();
    roster->shoot_at_player_fun();
    roster->run_fun();
    EXPECT_FALSE(Anim("Corpse")->GetBool("Nervous"));
    EXPECT_FALSE(Anim("Corpse")->GetBool("Shoot"));
    EXPECT_FALSE(ai->run);
    // Without a name this asks for any pending call, so a delayed reaction of the three commands
    // would show up too.
    EXPECT_FALSE(ai->IsInvoking());

    roster->AfterHit();
    EXPECT_FALSE(ai->wait_for_bullet);
    EXPECT_EQ(Anim("Corpse")->speed, 1.0f);   // the death animation plays on
    EXPECT_EQ(Agent("Corpse")->speed, 0.0f);  // a body does not walk off
}

// The checks fall at 3.9 and 4.1 seconds, around the four second delay. Victim dies at 2 seconds,
// with its halt already pending.
TEST_F(BroadcastTest, HaltEveryoneTakesFourSecondsAndSparesWhoeverDiesMeanwhile) {
    mission_initial_work* roster =
        Mission({{"Runner", "can_run: true, run: true"}, {"Victim", "walk: true"}, {"Cart", "it_is_vehicle: true", ""}},
                "all_humans: " + List({"Runner", "Victim", "Cart"}));
    roster->halt_everyone();
    // Something without health stops where it is, at once.
    EXPECT_EQ(Agent("Cart")->speed, 0.0f);
    // The speed alone would not show whether a second, delayed halt was also queued for the cart.
    EXPECT_FALSE(AI("Cart")->IsInvoking("halt_invoke"));

    Advance(2.0f);
    Kill("Victim");
    Advance(1.9f);
    // At 3.9 seconds the runner still moves at full running speed with its animator on, so the
    // halt comes in one step and not as a gradual slowdown.
    EXPECT_TRUE(AI("Runner")->run);
    EXPECT_EQ(Agent("Runner")->speed, 3.0f);
    EXPECT_TRUE(Anim("Runner")->IsEnabled());

    Advance(0.2f);
    EXPECT_FALSE(AI("Runner")->run);
    EXPECT_EQ(Agent("Runner")->speed, 0.0f);
    EXPECT_FALSE(Anim("Runner")->IsEnabled());
    EXPECT_TRUE(Anim("Victim")->IsEnabled());  // its death plays out
}

// Three outcomes are told apart: Walker, with zombie health left, gets the delayed halt; Fallen,
// whose hp Kill set to 0, is left alone; Guard has no zombie health and stops at once.
TEST_F(BroadcastTest, HaltEveryoneInZombieModeReadsTheZombieHealth) {
    mission_initial_work* roster = Mission(
        {{"Walker", "walk: true", "DamageManager_zombies"},
         {"Fallen", "walk: true", "DamageManager_zombies", true},
         {"Guard", "walk: true", "DamageManager"}},
        "all_humans: " + List({"Walker", "Fallen", "Guard"}));
    // Gives all three a known speed, so an unchanged value proves that the command did not touch
    // the agent.
    for (const char* n : {"Walker", "Fallen", "Guard"}) Agent(n)->speed = kMarkSpeed;
    roster->halt_everyone_zombie();
    EXPECT_TRUE(AI("Walker")->IsInvoking("halt_invoke"));
    EXPECT_EQ(Agent("Walker")->speed, kMarkSpeed);
    EXPECT_FALSE(AI("Fallen")->IsInvoking("halt_invoke"));
    EXPECT_EQ(Agent("Fallen")->speed, kMarkSpeed);
    // An ordinary health component is no zombie health: the guard is stopped in place.
    EXPECT_FALSE(AI("Guard")->IsInvoking("halt_invoke"));
    EXPECT_EQ(Agent("Guard")->speed, 0.0f);
    Advance(4.1f);
    EXPECT_EQ(Agent("Walker")->speed, 0.0f);
    EXPECT_FALSE(Anim("Walker")->IsEnabled());
}

TEST_F(BroadcastTest, EnemyVehiclesStopAndDriveOnWithTheirAgents) {
    mission_initial_work* roster =
        Mission({{"Truck", "it_is_vehicle: true", ""}}, "enemy_vehicle: " + List({"Truck"}));
    // The fixture builds the agent with speed 3.5; after the first frame a vehicle runs at 9, the
    // same value halt_not_car_fun gives back below.
    EXPECT_EQ(Agent("Truck")->speed, 9.0f);
    roster->halt_car_fun();
    EXPECT_EQ(Agent("Truck")->speed, 0.0f);
    roster->halt_not_car_fun();
    EXPECT_EQ(Agent("Truck")->speed, 9.0f);
}

}  // namespace
}  // namespace sniper::test
