// Campaign missions 17 to 26 in the campaign scene: each is put in with the roster its
// briefing promises, keeps its targets in the player's view and is lost when an innocent dies; and each mission's own staging: the
// criminals' car (wheels, door, the two getting out, the fuel tank's blast), the passers-by
// panicking at the man with the news, the bike falling after the fight, the planners'
// nerves, the drop-off, the bomber's blast, the gangsters and the double agent running, and
// Rick's meeting at the stop box.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "actors/LevelAIScript.h"
#include "actors/ProjectileMoveScript.h"
#include "actors/RotateTyre.h"
#include "actors/_explosion.h"
#include "levels/Level22Work.h"
#include "levels/LevelKit.h"
#include "levels/campaign/CampaignMissions.h"
#include "mission/EnemyCounter.h"
#include "mission/LevelData.h"
#include "mission/UIManager.h"
#include "levels/campaign/CityMissionScene.h"
#include "mission/briefing/MissionSceneFixture.h"
#include "mission/mission_initial_work.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Shape.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UITween.h"
#include "weapon/FPSController.h"

namespace sniper::test {
namespace {

// Plays the street missions through their opening, alarm and outcome, and checks the state each
// step leaves behind. Two tables feed the parameterised tests: a StreetCase holds what a mission
// must show just after its start, a ThresholdCase says whose death sends whom running. A test
// calls Play, stops if that failed, then kills or shoots someone, advances time and reads flags,
// active objects and traced results. Time adds up within a test, so changing one Advance shifts
// every check after it.
struct StreetCase {
    int number;
    const char* statement;
    // Checked twice just after the start: against the enemy counter and against the targets found
    // in the mission itself.
    int targets;
    int innocents;
};

// The table lives inside the function so that it is built on first use, which comes early: the
// suites below read it while they are being registered. Each statement must equal the mission's
// detailBriefing character for character, curly quotes and odd wording included, so a change to
// either text has to be made in both places.
const std::vector<StreetCase>& StreetCases() {
    static const std::vector<StreetCase> cases = {
        {17, "Some criminals are on the run from police. Shoot the car and eliminate the people getting out of the car", 2, 3},
        {18, "Our agent, Agent Halvard is out on the streets mingling with civilians. He’s been spotted and going to be "
             "killed. Eliminate the assassin.", 1, 4},
        {19, "Kill the man heading to media van with important national security breach news. He is going to public the "
             "news.", 1, 3},
        {20, "A biker was spying our security building. Eliminate him before he escapes.", 1, 2},
        {21, "Three persons are detected planning public casualties. Shoot them out", 3, 2},
        {22, "After a meeting with his boss, a gangster is dropped off a car. Kill that person", 1, 3},
        {23, "A suicide bomber is seen in the city. Kill him to protect your city", 1, 5},
        {24, "Four known gangsters are present in the street. They have charges of street gang works. Kill them before "
             "they leave the area", 4, 2},
        {25, "kill the person with bodyguard. He is a double agent.", 2, 2},
        {26, "Rick is going to sell out our secrets. Eliminate him with his company", 2, 2},
    };
    return cases;
}


class StreetMission : public CityMissionScene {
protected:
    // Zero counts as dead and so does anything below it, because a hit may take more than the
    // health that is left.
    static bool Dead(GameObject* person) { return person->GetComponent<DamageManager>()->hp <= 0; }
    // Returns a reference, so the person must carry a Behaviour_AI; its run, walk and scared flags
    // are read as they stand at that moment.
    static Behaviour_AI& Ai(GameObject* person) { return *person->GetComponent<Behaviour_AI>(); }

    /// A rifle projectile entering `part`, as the gun's pooled projectile does.
    static void ProjectileInto(GameObject* part) {
        // The trigger handler is called directly, without flight or a physics step, so the hit has
        // taken effect when this returns. The fuel tank test relies on that and checks the wreck
        // without advancing time.
        GameObject* bullet = CreateGameObject("Projectile");
        bullet->AddComponent<ProjectileMoveScript>()->OnTriggerEnter(part->GetComponent<Collider>());
    }
};

// --- every mission ------------------------------------------------------------------------------

class StreetMissionTest : public StreetMission, public ::testing::WithParamInterface<StreetCase> {};

// Compares separate accounts of the same people: the enemy counter, the lists gathered from the
// mission's objects, and the roster that mission_initial_work holds. A person added to a mission
// has to appear in all of them, and in the table's numbers.
TEST_P(StreetMissionTest, ItsRosterIsTheOneItsBriefingPromises) {
    const StreetCase& c = GetParam();
    Play(c.number);
    // An ASSERT inside Play only leaves Play, not the test that called it. Without this check the
    // test would carry on with a mission that was never put in.
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(mission()->GetComponent<LevelData>()->detailBriefing, c.statement);
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), c.targets);
    const std::vector<GameObject*> targets = Targets(mission()), innocents = Innocents(mission());
    EXPECT_EQ(static_cast<int>(targets.size()), c.targets);
    EXPECT_EQ(static_cast<int>(innocents.size()), c.innocents);

    const mission_initial_work& roster = *mission_initial_work::instance;
    // Turns a roster list into a set of plain pointers, so that the comparison is by identity and
    // the order in which either side lists its people does not matter.
    auto set = [](const std::vector<Ref<GameObject>>& list) {
        std::set<const GameObject*> out;
        for (const Ref<GameObject>& go : list) out.insert(go.get());
        return out;
    };
    EXPECT_EQ(set(roster.humans), (std::set<const GameObject*>(targets.begin(), targets.end())));
    EXPECT_EQ(set(roster.pedestrians), (std::set<const GameObject*>(innocents.begin(), innocents.end())));
    const std::vector<GameObject*> people = People(mission());
    EXPECT_EQ(set(roster.all_humans), (std::set<const GameObject*>(people.begin(), people.end())));
    // Only child 0 is looked at, so the indicator has to stay ahead of the target's other
    // children.
    for (GameObject* target : targets) EXPECT_EQ(target->transform()->GetChild(0)->gameObject()->name(), "Indicator");
    // Whoever walks the scene from the start stands on walkable ground.
    for (GameObject* person : people) {
        // Only an active agent is asked for its place on the mesh; someone the story brings in
        // later is passed over here.
        if (auto* agent = person->GetComponent<NavMeshAgent>(); agent->IsActiveAndEnabled()) {
            EXPECT_TRUE(agent->isOnNavMesh()) << person->name();
        }
    }
    EXPECT_EQ(Results("lost"), 0u);
}

TEST_P(StreetMissionTest, KillingAnInnocentLosesIt) {
    Play(GetParam().number);
    ASSERT_FALSE(HasFatalFailure());
    // One innocent stands for all of them, the last in the list; the table gives every mission at
    // least two, so the list is not empty. The exact count of one below also catches a loss
    // reported twice.
    Kill(Innocents(mission()).back());
    Advance(0.5f);
    EXPECT_EQ(Results("lost"), 1u);
}

// A person can only shoot what he sees: every target in the scene keeps its head in view of
// the player's start (within the look arc and the rifle's range, no scenery in front of it),
// before and after the alarm, until he has got away.
TEST_P(StreetMissionTest, EveryTargetInTheSceneStaysInClearView) {
    Play(GetParam().number);
    ASSERT_FALSE(HasFatalFailure());
    const Vector3 eye = Find("Player/Main Camera")->transform()->position();
    // The inverse of the start's rotation turns world directions into the player's own, with z
    // straight ahead and x to the side. The angle below is then measured from the starting
    // direction: a head at local x 10, z 10 is 45 degrees off.
    const Quaternion facing =
        glm::inverse(mission()->transform()->GetChild(mission_briefing_script::kPlayerStartChild)->rotation());
    // Looks every half second from step 0 to step 40, which covers 20 seconds; the alarm at step 8
    // comes after 4 of them. A mission that is lost on the way ends the loop early, since its
    // targets no longer need to be in view.
    for (int step = 0; step <= 40 && Results("lost") == 0; ++step) {
        if (step == 8) {
            FindObjectOfType<LevelAIScript>(true)->SetEnabled(true);  // as the first shot does
            // Mission 17's first shot goes into the car, which lets the criminals out.
            if (GetParam().number == 17) ProjectileInto(Part("CriminalCar/Real Car"));
        }
        for (GameObject* target : Targets(mission())) {
            // A target who is not out yet, has left or is dead cannot be aimed at, so he is not
            // measured at this step but may be at a later one.
            if (!target->activeInHierarchy() || Dead(target)) continue;
            const Vector3 head = Head(target)->transform()->position();
            const Vector3 local = facing * (head - eye);
            SCOPED_TRACE(target->name() + " at " + std::to_string(step * 0.5f) + " s");
            EXPECT_LT(std::abs(std::atan2(local.x, local.z) * math::kRad2Deg), FPSController::kYawArc);
            EXPECT_LT(glm::length(local), 300.0f);
            const GameObject* blocker = SceneryBetween(mission(), eye, head);
            // The message after the check is only evaluated when the check fails, so name() is not
            // called on a null blocker.
            EXPECT_EQ(blocker, nullptr) << "hidden behind " << blocker->name();
        }
        if (HasFailure()) return;  // one moment is enough to see what is wrong
        Advance(0.5f, 1.0f / 30);
    }
}

// The last argument names each test after its mission's template, so a failure shows the mission
// and one mission can be run by itself. The names have to differ from each other.
INSTANTIATE_TEST_SUITE_P(Campaign, StreetMissionTest, ::testing::ValuesIn(StreetCases()),
                         [](const auto& info) { return TemplateName(info.param.number); });

// --- 17: the criminals' car ---------------------------------------------------------------------

TEST_F(StreetMission, TheCarDrivesOnTurningWheelsUntilAShotStopsItAndTheCriminalsGetOut) {
    Play(17);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* car = Part("CriminalCar");
    // Reads whether the turning script is enabled, not whether the wheels have actually moved.
    auto turning = [&](const char* wheels) { return Part(std::string("CriminalCar/Tyre/") + wheels)->GetComponent<RotateTyre>()->IsEnabled(); };
    EXPECT_TRUE(turning("FrontWheels"));
    EXPECT_TRUE(turning("RearWheels"));
    const Vector3 before = car->transform()->position();
    Advance(1.0f);
    EXPECT_GT(glm::length(car->transform()->position() - before), 1.5f) << "the car drives";

    ProjectileInto(Part("CriminalCar/Real Car"));
    Advance(0.5f);
    // Taken half a second after the shot, when the car has to be at rest. The check further down
    // compares it with the position 7.2 seconds later (1.2 + 3 + 3) and allows a drift of 0.2.
    const Vector3 stopped = car->transform()->position();
    EXPECT_FALSE(turning("FrontWheels"));
    EXPECT_FALSE(turning("RearWheels"));
    EXPECT_FALSE(Part("CriminalCar/RedImage")->activeSelf());
    EXPECT_FALSE(UIManager::instance->targetText->gameObject()->activeSelf());
    EXPECT_TRUE(UIManager::instance->level17_text->gameObject()->activeSelf());

    Advance(1.2f);  // the door swings open and the driver climbs out
    EXPECT_TRUE(Part("CriminalCar/Door")->GetComponent<UITween>()->IsEnabled());
    // Each criminal is staged as two objects: Target1 climbs out, then goes inactive as Target1_2
    // takes his place, and Target2 and Target2_2 do the same after him. Counted from the shot, the
    // checks fall at 1.7, 4.7 and 7.7 seconds. The kills below have to go to the second object of
    // each pair, the one active by then.
    EXPECT_TRUE(Part("CriminalCar/Target1")->activeSelf());
    EXPECT_FALSE(Part("CriminalCar/Target1_2")->activeSelf());
    Advance(3.0f);  // he is out, his partner climbs out
    EXPECT_FALSE(Part("CriminalCar/Target1")->activeSelf());
    EXPECT_TRUE(Part("CriminalCar/Target1_2")->activeSelf());
    EXPECT_TRUE(Part("CriminalCar/Target2")->activeSelf());
    Advance(3.0f);
    EXPECT_FALSE(Part("CriminalCar/Target2")->activeSelf());
    EXPECT_TRUE(Part("CriminalCar/Target2_2")->activeSelf());
    EXPECT_LT(glm::length(car->transform()->position() - stopped), 0.2f) << "the car stays where it stopped";

    // Both run for the alley, and both down wins.
    GameObject* driver = Part("CriminalCar/Target1_2");
    EXPECT_TRUE(Ai(driver).run);
    Kill(driver);
    Kill(Part("CriminalCar/Target2_2"));
    Advance(3.5f);
    EXPECT_EQ(Results("won"), 1u);
}

TEST_F(StreetMission, TheFuelTankBlowsTheCarUpAndTheBlastKillsWhoeverStandsByIt) {
    Play(17);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* car = Part("CriminalCar");
    GameObject* officer = Part("Innocents/Officer1");
    // Puts the officer 2.5 units to the side of the car. The car is still driving, so the shot has
    // to follow before time advances, or it would leave him behind.
    officer->GetComponent<NavMeshAgent>()->Warp(car->transform()->position() + Vector3{2.5f, 0.2f, 0});

    ProjectileInto(Part("CriminalCar/FuelTank"));
    // No frame runs between the shot and these checks, so the wreck, the fire and the officer's
    // death must all come from the hit itself. Only the lost result is given half a second.
    EXPECT_TRUE(car->GetComponent<_explosion>()->destroyed);
    EXPECT_TRUE(Part("CriminalCar/Fire")->activeSelf());
    EXPECT_FALSE(Part("CriminalCar/Hood")->GetComponent<Rigidbody>()->isKinematic) << "the parts fly";
    EXPECT_TRUE(Dead(officer));
    Advance(0.5f);
    EXPECT_EQ(Results("lost"), 1u);
}

// --- the other missions' staging ---------------------------------------------------------------

TEST_F(StreetMission, ThePassersByPanicWhenTheManWithTheNewsReachesThemHalfway) {
    Play(19);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* walker = Part("Innocents/Walker1");
    EXPECT_FALSE(Bool(walker, "Nervous"));
    // Nobody is shot in this test: the panic has to come from the man's walk alone, within 25
    // seconds.
    ASSERT_TRUE(AdvanceUntil(25.0f, [&] { return Bool(walker, "Nervous"); })) << "nobody panicked";
    EXPECT_TRUE(Bool(Part("Innocents/Cameraman"), "Nervous"));
    EXPECT_FALSE(Ai(Part("Targets/Real Target")).scared) << "he walks on to the van";
    EXPECT_EQ(Results("lost"), 0u);
}

TEST_F(StreetMission, TheSirenStopsAndTheBikeFallsOverOnceTheBikerIsDown) {
    Play(20);
    ASSERT_FALSE(HasFatalFailure());
    auto* siren = Part("Scenery/PatrolCar/Siren")->GetComponent<AudioSource>();
    GameObject* bike = Part("Bike");
    EXPECT_TRUE(siren->isPlaying());
    // The bike's upright direction is kept before the kill, to measure the fall against. A bike
    // flat on its side would be 90 degrees from it, so the 45 asked for below leaves room for one
    // that comes to rest leaning. It can only topple once its body is no longer kinematic.
    const Vector3 up = bike->transform()->up();
    Kill(Part("Targets/Biker"));
    Advance(0.2f);
    EXPECT_FALSE(siren->isPlaying());
    EXPECT_TRUE(bike->GetComponent<Rigidbody>()->isKinematic) << "not before half a second";
    Advance(3.0f);
    EXPECT_FALSE(bike->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_GT(math::Angle(up, bike->transform()->up()), 45.0f) << "the bike lies on its side";
}

TEST_F(StreetMission, EachPlannerWhoFallsLeavesTheOthersNervousAndSendsTheOnlookersRunning) {
    Play(21);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Part("PathFor1Ch")->activeSelf());
    Kill(Part("Targets/Fat"));
    // Two frames and no more: the others have to react to the death almost at once, not after a
    // delay.
    Frames(2);
    EXPECT_TRUE(Bool(Part("Targets/Black"), "Nervous"));
    EXPECT_TRUE(Bool(Part("Targets/Blue"), "Nervous"));
    EXPECT_TRUE(Bool(Part("Innocents/Ch1"), "Run"));
    EXPECT_TRUE(Bool(Part("Innocents/Ch2"), "Run"));
    EXPECT_TRUE(Part("PathFor1Ch")->activeSelf());
}

TEST_F(StreetMission, TheCarDropsTheGangsterOffAndDrivesOn) {
    Play(22);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* car = Part("TargetCar");
    GameObject* gangster = Part("Targets/Gangster");
    // AdvanceUntil tests its condition before each step of 0.1 seconds, so it returns very soon
    // after the car appears. That is what lets the next line find the gangster still inactive, and
    // the second wait makes his getting out the zero point for the checks at 2.2 and 4.4 seconds.
    ASSERT_TRUE(AdvanceUntil(6.0f, [&] { return car->activeSelf(); })) << "the car never came";
    EXPECT_FALSE(gangster->activeSelf());
    ASSERT_TRUE(AdvanceUntil(6.0f, [&] { return gangster->activeSelf(); })) << "he never got out";
    EXPECT_TRUE(Level22Work::instance->target_on_ground);
    EXPECT_FLOAT_EQ(car->GetComponent<NavMeshAgent>()->speed, 0.0f) << "the car waits while he gets out";
    Advance(2.2f);
    EXPECT_TRUE(Ai(gangster).walk);
    Advance(2.2f);
    EXPECT_GT(car->GetComponent<NavMeshAgent>()->speed, 0.0f) << "the car drives on";
}

TEST_F(StreetMission, TheBomberInTheCrowdSetsOffTheBombAndTheCrowdIsBlownDown) {
    Play(23);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* gun = Part("Targets/Bomber/Gun");
    // The gun becoming active marks the bomber's arrival. The mission must not be lost at that
    // moment but must be 3.2 seconds later, so the bomb's delay lies between the two.
    ASSERT_TRUE(AdvanceUntil(30.0f, [&] { return gun->activeSelf(); })) << "he never reached the crowd";
    EXPECT_TRUE(Bool(Part("Targets/Bomber"), "boom"));
    EXPECT_EQ(Results("lost"), 0u) << "not before the bomb goes off";
    Advance(3.2f);
    EXPECT_EQ(Results("lost"), 1u);
    // The people caught in the blast are swapped, not just knocked over: their own objects go
    // inactive and ragdolls created at run time, hence the (Clone) names, lie there instead.
    EXPECT_FALSE(Part("Innocents/Talker1")->activeSelf());
    EXPECT_FALSE(Part("Targets/Bomber")->activeSelf());
    EXPECT_TRUE(Part("Explosion_2")->activeSelf());
    EXPECT_NE(Find("ragdoll_civilian(Clone)"), nullptr);
    EXPECT_NE(Find("ragdoll_bomber(Clone)"), nullptr);
}

struct ThresholdCase {
    int number;
    // Paths below the mission's root, as Part takes them. Nobody should be in both killed and
    // running, since those in running are expected to run after the kills.
    std::vector<const char*> killed;
    std::vector<const char*> running;   ///< targets sent running
    std::vector<const char*> panicked;  ///< innocents in panic
};

class StreetThresholdTest : public StreetMission, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(StreetThresholdTest, TheTargetsLeftSendTheRestRunning) {
    const ThresholdCase& c = GetParam();
    Play(c.number);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* name : c.running) EXPECT_FALSE(Ai(Part(name)).run) << name;
    for (const char* name : c.killed) Kill(Part(name));
    Advance(1.5f);
    for (const char* name : c.running) EXPECT_TRUE(Ai(Part(name)).run) << name << " should run";
    for (const char* name : c.panicked) EXPECT_TRUE(Bool(Part(name), "Nervous")) << name << " should panic";
}

// One death is enough in each case: it leaves three of mission 24's four targets, and one of two
// in missions 25 and 26. Only mission 25 also expects innocents to panic.
INSTANTIATE_TEST_SUITE_P(
    Campaign, StreetThresholdTest,
    ::testing::Values(ThresholdCase{24, {"Targets/Gangster1"}, {"Targets/Gangster2", "Targets/Gangster3", "Targets/Gangster4"}, {}},
                      ThresholdCase{25, {"Targets/Bodyguard"}, {"Targets/Double Agent"}, {"Innocents/Walker1", "Innocents/Walker2"}},
                      ThresholdCase{26, {"Targets/Buyer"}, {"Targets/Rick"}, {}}),
    [](const auto& info) { return TemplateName(info.param.number); });

TEST_F(StreetMission, RickStopsAtTheMeetingTalksAndWalksOffWithHisArmedBuyer) {
    Play(26);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* rick = Part("Targets/Rick");
    GameObject* buyer = Part("Targets/Buyer");
    EXPECT_NE(buyer->tag(), "Criminal");
    ASSERT_TRUE(AdvanceUntil(20.0f, [&] { return Bool(rick, "Talking"); })) << "Rick never reached the meeting";
    EXPECT_FALSE(Ai(rick).walk);
    EXPECT_FLOAT_EQ(rick->GetComponent<NavMeshAgent>()->speed, 0.0f);
    EXPECT_FALSE(Part("StopBox")->activeSelf());
    // The buyer's tag is not expected to change in the same moment as Rick's arrival; it gets two
    // frames to follow.
    Frames(2);
    EXPECT_EQ(buyer->tag(), "Criminal");
    // The two checks bracket the length of the talk: at 9 seconds the buyer must still be
    // standing, at 10.5 both must be walking. A change to the talk's length has to stay between
    // them or move both.
    Advance(9.0f);
    EXPECT_FALSE(Ai(buyer).walk) << "still talking";
    Advance(1.5f);
    EXPECT_TRUE(Ai(rick).walk);
    EXPECT_TRUE(Ai(buyer).walk);
    EXPECT_FALSE(Bool(buyer, "Talking"));
}

}  // namespace
}  // namespace sniper::test
