// Campaign missions 27 to 35 in the campaign scene: each is put in with the roster its
// briefing promises, keeps every target it stages in the player's clear view, and each
// mission's own staging plays out: the police siren of the back
// door, the prison break-out's waves, the helicopter torn apart by a hit, the dog's bag and
// the courier who becomes the target when he picks it up, the climbers who all stop when
// one reaches the foot of the wall, and the informers spared once one of the gang is down.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "actors/LevelAIScript.h"
#include "actors/ProjectileMoveScript.h"
#include "actors/_explosion.h"
#include "levels/ActorArrivalCall.h"
#include "levels/FailDueToInnocentKill.h"
#include "levels/LevelKit.h"
#include "levels/campaign/CampaignMissions.h"
#include "levels/climb_down_level34.h"
#include "mission/EnemyCounter.h"
#include "mission/LevelData.h"
#include "mission/UIManager.h"
#include "levels/campaign/CityMissionScene.h"
#include "mission/briefing/MissionSceneFixture.h"
#include "mission/mission_briefing_script.h"
#include "weapon/FPSController.h"
#include "mission/mission_initial_work.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Shape.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sniper::test {
namespace {

struct LateCase {
    int number;
    const char* templateName;
    const char* statement;
    int targets;    ///< the counter at the start
    int innocents;  ///< people who fail the mission when killed, at the start
};

void PrintTo(const LateCase& c, std::ostream* os) { *os << c.templateName; }

const std::vector<LateCase>& LateCases() {
    static const std::vector<LateCase> cases = {
        {27, "Level_27", "Kill three guards on the rooftop, protecting high profile associate – Mr. Smith.", 3, 2},
        {28, "Level_28_new", "The brave cops blocked Mr. Smith while escaping out of backdoor. Help them", 3, 2},
        {29, "Level_29", "Kill four bandits and their boss without being spotted", 5, 1},
        {30, "Level_30", "Enemies are trying to transfer intel hidden in prisons’ dresses. Eliminate any five inmates", 5, 2},
        {31, "Level_31", "Shoot the helicopter which is in the scene to take the intel from dead bodies of prisoners", 1, 2},
        {32, "Level_32", "Evil enemies are taking Mr. Wood’s family a hostage. Put down the man holding gun.", 1, 3},
        // The courier is one of the passers-by until he picks up the bag.
        {33, "Level_33", "A person will pick up a bag full of explosives from dog. Kill the guy who picks up the bag", 1, 3},
        {34, "Level_34", "Enemy is now stepping back of the city. Eliminate all the mafia associates escaping from the back door.",
         3, 1},
        {35, "Level_35", "They’ve spotted our informers, now they are going to kill them all. Rescue our esteemed people.", 4, 4},
    };
    return cases;
}


class LateMission : public CityMissionScene {};

class LateMissionTest : public LateMission, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateMissionTest, ItsRosterIsTheOneItsBriefingPromises) {
    const LateCase& c = GetParam();
    Play(c.number, c.templateName);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(mission()->GetComponent<LevelData>()->detailBriefing, c.statement);
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), c.targets);
    EXPECT_EQ(static_cast<int>(Innocents(mission()).size()), c.innocents);
    // The roster lists whom the player is to kill, each with his indicator first, and
    // nobody else.
    const mission_initial_work& roster = *mission_initial_work::instance;
    ASSERT_FALSE(roster.humans.empty());
    for (const Ref<GameObject>& human : roster.humans) {
        ASSERT_TRUE(human);
        EXPECT_EQ(human->transform()->GetChild(0)->gameObject()->name(), "Indicator") << human->name();
        const auto* watch = human->GetComponent<FailDueToInnocentKill>();
        if (c.number != 33) {
            EXPECT_EQ(watch, nullptr) << human->name() << " is a target";
        }
    }
    EXPECT_EQ(Results("lost"), 0u);
}

TEST_P(LateMissionTest, KillingAnInnocentLosesIt) {
    const LateCase& c = GetParam();
    Play(c.number, c.templateName);
    ASSERT_FALSE(HasFatalFailure());
    Kill(Innocents(mission()).back());
    Advance(0.5f);
    EXPECT_EQ(Results("lost"), 1u);
}

// A person can only shoot what he sees: every target of the roster that is in the scene (and
// no longer an innocent) keeps its head, or the helicopter its hull, in view of the
// player's start (within the look arc and the rifle's range, no scenery in front of it),
// before and after the alarm, for as long as the mission lasts.
TEST_P(LateMissionTest, EveryTargetInTheSceneStaysInClearView) {
    const LateCase& c = GetParam();
    Play(c.number, c.templateName);
    ASSERT_FALSE(HasFatalFailure());
    const Vector3 eye = Find("Player/Main Camera")->transform()->position();
    const Quaternion facing =
        glm::inverse(mission()->transform()->GetChild(mission_briefing_script::kPlayerStartChild)->rotation());
    for (int step = 0; step <= 40 && Results("lost") == 0; ++step) {
        if (step == 8) FindObjectOfType<LevelAIScript>(true)->SetEnabled(true);  // as the first shot does
        for (const Ref<GameObject>& target : mission_initial_work::instance->humans) {
            if (!target || !target->activeInHierarchy() || target->GetComponent<DamageManager>()->hp <= 0) continue;
            if (auto* watch = target->GetComponent<FailDueToInnocentKill>(); watch && watch->IsEnabled()) continue;
            const GameObject* head = Head(target.get());
            const Vector3 aim = (head ? head : target.get())->transform()->position();
            const Vector3 local = facing * (aim - eye);
            SCOPED_TRACE(target->name() + " at " + std::to_string(step * 0.5f) + " s");
            EXPECT_LT(std::abs(std::atan2(local.x, local.z) * math::kRad2Deg), FPSController::kYawArc);
            EXPECT_LT(glm::length(local), 300.0f);
            const GameObject* blocker = SceneryBetween(mission(), eye, aim);
            EXPECT_EQ(blocker, nullptr) << "hidden behind " << blocker->name();
        }
        if (HasFailure()) return;  // one moment is enough to see what is wrong
        Advance(0.5f, 1.0f / 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, LateMissionTest, ::testing::ValuesIn(LateCases()),
                         [](const auto& info) { return std::string(info.param.templateName); });

// --- each mission's staging -------------------------------------------------------------

// The back door: the siren wails from the start; the first shot's alarm reaches the
// mission's script under its own name, stops the siren and makes the gunmen nervous.
TEST_F(LateMission, TheBackDoorsSirenStopsAtTheAlarmAndTheGunmenTurnNervous) {
    Play(28, "Level_28_new");
    ASSERT_FALSE(HasFatalFailure());
    AudioSource* siren = Part("PoliceCar/Siren")->GetComponent<AudioSource>();
    EXPECT_TRUE(siren->isPlaying());
    FindObjectOfType<LevelAIScript>(true)->SetEnabled(true);  // as the first shot does
    Advance(0.1f);
    EXPECT_FALSE(siren->isPlaying());
    EXPECT_TRUE(Bool(Part("Targets/White"), "Nervous"));
    Advance(2.1f);
    EXPECT_TRUE(Bool(Part("Targets/Black"), "Firing Rifle"));
}

// The prison yard: the first inmate down sends four running a second later, three more
// two seconds on and the last three five seconds after that.
TEST_F(LateMission, ThePrisonBreaksIntoARunInThreeWavesAfterTheFirstInmateFalls) {
    Play(30);
    ASSERT_FALSE(HasFatalFailure());
    auto running = [&](const char* name) { return Part(std::string("Targets/") + name)->GetComponent<Behaviour_AI>()->run; };
    Kill(Part("Targets/WhiteAssasin5"));
    Advance(1.2f);
    EXPECT_TRUE(running("WhiteAssasin1") && running("BlackAssasin2"));
    EXPECT_FALSE(running("WhiteAssasin3"));
    Advance(2.0f);
    EXPECT_TRUE(running("WhiteAssasin3") && running("WhiteAssasin4"));
    EXPECT_FALSE(running("BlackAssasin3"));
    Advance(5.0f);
    EXPECT_TRUE(running("BlackAssasin3") && running("BlackAssasin5"));
}

// The helicopter: a rifle hit on its hull tears it apart at once; two seconds later it is
// down for good, which wins the mission.
TEST_F(LateMission, AHitTearsTheHelicopterApartAndItIsDownTwoSecondsLater) {
    Play(31);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* heli = Part("Helicopter");
    GameObject* bullet = CreateGameObject("Projectile");
    bullet->AddComponent<ProjectileMoveScript>()->OnTriggerEnter(Part("Helicopter/Hull")->GetComponent<Collider>());
    Frames(1);
    EXPECT_TRUE(heli->GetComponent<_explosion>()->destroyed);
    EXPECT_TRUE(Part("Helicopter/Fire")->activeSelf());
    EXPECT_FALSE(Part("Helicopter/Tail")->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_GT(heli->GetComponent<DamageManager>()->hp, 0);
    Advance(2.1f);
    EXPECT_LE(heli->GetComponent<DamageManager>()->hp, 0);
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), 0);
    Advance(3.5f);
    EXPECT_EQ(Results("won"), 1u);
}

// The dog's bag: the dog stops at the bus stop and barks, the bag lies on the ground; the
// courier walks up, picks it up and from then on is the target, with the bag in his hand,
// and walks off with it.
TEST_F(LateMission, TheCourierBecomesTheTargetWhenHePicksUpTheDogsBag) {
    Play(33);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* dog = Part("Dog");
    GameObject* courier = Part("Targets/Courier");
    ASSERT_TRUE(AdvanceUntil(8.0f, [&] { return Bool(dog, "Barking"); }));
    EXPECT_TRUE(dog->GetComponent<AudioSource>()->IsEnabled());
    EXPECT_FALSE(Part("Dog/DogsBag")->activeSelf());
    EXPECT_TRUE(Part("Scenery/RealBag")->activeSelf());
    EXPECT_TRUE(courier->GetComponent<FailDueToInnocentKill>()->IsEnabled()) << "a passer-by still";

    ASSERT_TRUE(AdvanceUntil(10.0f, [&] { return Bool(courier, "Pick"); }));
    EXPECT_FALSE(courier->GetComponent<FailDueToInnocentKill>()->IsEnabled());
    EXPECT_TRUE(courier->CompareTag("floor"));
    // He stands by the bag as he picks it up.
    EXPECT_LT(glm::length(courier->transform()->position() - Part("Scenery/RealBag")->transform()->position()), 2.0f);
    Advance(2.1f);
    EXPECT_FALSE(Part("Scenery/RealBag")->activeSelf());
    EXPECT_TRUE(Part("Targets/Courier/RealBag2")->activeSelf());
    Advance(1.0f);
    EXPECT_TRUE(courier->GetComponent<Behaviour_AI>()->walk);
    Kill(courier);
    Advance(3.5f);
    EXPECT_EQ(Results("won"), 1u);
    EXPECT_EQ(Results("lost"), 0u);
}

// The back wall: the associates climb down; the first to reach the foot alive loses the
// mission, and every climber stops where he hangs.
TEST_F(LateMission, TheFirstClimberDownLosesItAndTheOthersStopWhereTheyHang) {
    Play(34);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* first = Part("Climbers/Climber1");
    const float startY = first->transform()->position().y;
    Advance(2.0f);
    EXPECT_LT(first->transform()->position().y, startY - 0.5f) << "he climbs down";
    ASSERT_TRUE(AdvanceUntil(30.0f, [&] { return Results("lost") > 0; }));
    for (const char* name : {"Climbers/Climber1", "Climbers/Climber2", "Climbers/Climber3"}) {
        GameObject* climber = Part(name);
        EXPECT_FALSE(climber->GetComponent<climb_down_level34>()->IsEnabled()) << name;
        EXPECT_EQ(climber->GetComponent<Rigidbody>()->constraints, RigidbodyConstraints::FreezeAll) << name;
    }
}

// The informers: the executioner reaching them kills them while all four of the gang stand;
// with one of them down beforehand his arrival changes nothing.
TEST_F(LateMission, TheInformersAreSparedOnceOneOfTheGangIsDown) {
    Play(35);
    ASSERT_FALSE(HasFatalFailure());
    Kill(Part("Targets/TargetOrange"));
    ASSERT_TRUE(AdvanceUntil(30.0f, [&] {
        return Part("ExecutionPlace")->GetComponent<ActorArrivalCall>() &&
               Part("ExecutionPlace")->GetComponent<ActorArrivalCall>()->arrived;
    }));
    Advance(1.0f);
    EXPECT_EQ(Results("lost"), 0u);
    EXPECT_FALSE(Bool(Part("Characters/Informer1"), "Die"));
    // Orange's fall turned White on the player and sent Green running.
    EXPECT_TRUE(Bool(Part("Targets/TargetWhite"), "Shoot"));
    EXPECT_TRUE(Part("Targets/TargetWhite/WhiteGun2")->activeSelf());
    EXPECT_TRUE(Part("Waypoints/GreenPath")->activeSelf());
}

}  // namespace
}  // namespace sniper::test
