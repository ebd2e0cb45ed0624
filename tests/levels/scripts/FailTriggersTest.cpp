// The ways a mission is lost on small fixtures: the escape cubes and their once-a-mission
// latch (taken even by a dead runner), the fail objects an alarm switches on, the vehicle
// watch, the lost-target timer with its warning and the old man's escape, the target who
// gets into his car, and the foot of the climbing wall.
#include <gtest/gtest.h>

#include "LevelScriptFixture.h"
#include "actors/_explosion.h"
#include "ads/_ads_manager.h"
#include "levels/Level12FailDueToLostTarget.h"
#include "levels/Level2FailDueToLostTarget.h"
#include "levels/LevelFailOnCubeTouch.h"
#include "levels/climb_down_level34.h"
#include "platform/object/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UITween.h"

namespace sniper::test {
namespace {

/// A runner who can be walked into a "Fail Cube" standing at x = 10.
std::string Runner(const std::string& name, float z, const std::string& watch = "      - LevelFailOnCubeTouch: {}\n") {
    // The returned text is spliced in under the children of Mission, so its indentation must
    // match. The body is kinematic and without gravity: a runner stays put until a test moves him.
    // Passing another watch replaces the cube watch, it does not add to it.
    return "  - name: " + name + "\n    position: [0, 1, " + std::to_string(z) +
           "]\n    components:\n      - CapsuleCollider: { radius: 0.3, height: 1.8 }\n"
           "      - Rigidbody: { isKinematic: true, useGravity: false }\n      - DamageManager: { hp: 100 }\n" +
           watch;
}
// The trigger covers x from 9 to 11 and z from -20 to 20. Runners start at x = 0, clear of it, and
// reach it at their own z, so two of them can be inside without overlapping.
const char* kFailCube = "  - name: Fail Cube\n    position: [10, 1, 0]\n    components:\n"
                        "      - BoxCollider: { size: [2, 4, 40], isTrigger: true }\n";

class FailCubeTest : public LevelScriptTest {
protected:
    // The base set-up comes first because it resets the gun's statics. The ads manager is its own
    // root, apart from Mission; it holds failOnlyOnce, the latch that the cubes share.
    void SetUp() override {
        LevelScriptTest::SetUp();
        ASSERT_TRUE(Load("name: Ads\ncomponents:\n  - _ads_manager: {}\n"));
        Roster("");
    }
    void Escape(const std::string& runner) {
        // Only x changes in effect: the runner starts at y = 1 and keeps his z. It is a jump, not
        // a walk, and the 0.1 s gives physics time to report the contact.
        Part(runner)->transform()->SetPosition({10, 1, Part(runner)->transform()->position().z});
        Advance(0.1f);
    }
};

TEST_F(FailCubeTest, TheFirstRunnerToReachACubeLosesTheMissionAndOnlyThatOne) {
    Mission(Runner("A", -5) + Runner("B", 5), 2, kFailCube);
    _ads_manager::Instance()->failOnlyOnce = 0;
    Escape("A");
    EXPECT_EQ(Fails(), 1);
    EXPECT_EQ(_ads_manager::Instance()->failOnlyOnce, 1);
    Escape("B");
    EXPECT_EQ(Fails(), 1);
}

TEST_F(FailCubeTest, ADeathSwitchesTheWatchOff) {
    Mission(Runner("A", -5), 1, kFailCube);
    Kill("A");
    EXPECT_FALSE(Part("A")->GetComponent<LevelFailOnCubeTouch>()->IsEnabled());
}

// A shot parachutist's watch is switched off while he still drifts down into the cube.
TEST_F(FailCubeTest, ASwitchedOffWatchReachingACubeTakesTheLatchAndFailsNothing) {
    Mission(Runner("A", -5) + Runner("B", 5), 2, kFailCube);
    _ads_manager::Instance()->failOnlyOnce = 0;
    Part("A")->GetComponent<LevelFailOnCubeTouch>()->SetEnabled(false);
    Escape("A");
    // The latch is taken although A's watch is off, so he spends it without a failure, and B,
    // whose watch is on, finds it gone.
    EXPECT_EQ(_ads_manager::Instance()->failOnlyOnce, 1);
    Escape("B");
    EXPECT_EQ(Fails(), 0) << "the latch is spent for this mission";
}

TEST_F(FailCubeTest, TheCubesAndTheCarWatchDoNothingOnceTheGunHasFailedTheMission) {
    Mission(Runner("A", -5) + Runner("Car", 5, "      - LevelFailOnCarhit: {}\n"), 2, kFailCube);
    _ads_manager::Instance()->failOnlyOnce = 0;
    Gun::Var1 = 2;
    Escape("A");
    Escape("Car");
    EXPECT_EQ(Fails(), 0);
}

TEST_F(FailCubeTest, TheCarWatchBlowsItsVehicleUpAndFailsOnEveryContact) {
    Mission(Runner("Car", 0, "      - LevelFailOnCarhit: { failed_script_object: Wreck }\n"), 1,
            std::string(kFailCube) + "  - name: Wreck\n    components:\n      - _explosion: { fire_particles: Wreck/Fire }\n"
                               "    children:\n      - { name: Fire, active: false }\n");
    Escape("Car");
    EXPECT_EQ(Fails(), 1);
    EXPECT_TRUE(Part("Wreck/Fire")->activeSelf()) << "the vehicle blew up";
    // Moving the car out and letting time pass ends the first contact, so the next Escape is a new
    // one. No latch holds here: unlike the cubes, a second contact is a second failure.
    Part("Car")->transform()->SetPosition({0, 1, 0});
    Advance(0.1f);
    Escape("Car");
    EXPECT_EQ(Fails(), 2);
}

TEST_F(LevelScriptTest, AFailObjectFailsTheMissionEachTimeItIsSwitchedOn) {
    Roster("");
    Mission("", 1, "  - name: Fail Cubes\n    children:\n      - name: Back\n        active: false\n"
                   "        components:\n          - LevelFailOnCubeTouch_enabled: {}\n");
    EXPECT_EQ(Fails(), 0);
    for (int time = 1; time <= 2; ++time) {
        Part("Fail Cubes/Back")->SetActive(true);
        Frames(1);
        EXPECT_EQ(Fails(), time);
        // The object must go inactive before the next round, since activating one that is already
        // active would not switch it on again.
        Part("Fail Cubes/Back")->SetActive(false);
        Frames(1);
    }
}

// --- the lost-target timer ----------------------------------------------------------------------

class LostTargetTest : public LevelScriptTest {
protected:
    void Play(int selected) {
        // The mission number is stored before Mission loads the timer, because the number decides
        // how the timer behaves: 4 gets a warning, while 9, 13 and 16 do not. With FailureTime 30
        // the warning is due at 10 s.
        Prefs().SetInt(keys::level_num, selected);
        Roster("Target, Old man Level 10, Cap Target Grey Level 10");
        Mission(Actor("Target") + Actor("Old man Level 10") + Actor("Cap Target Grey Level 10"), 1,
                "  - name: Paths Run\n    children:\n      - { name: Path1, active: false }\n"
                "  - name: Timer\n    components:\n      - Level2FailDueToLostTarget: { Target: Target, FailureTime: 30 }\n");
    }
    bool Warned() { return Find("HUD/WarningImg")->activeSelf(); }
};

TEST_F(LostTargetTest, TheWarningShowsAtAThirdEvenWhenTheTargetIsDeadAndOnlyAStandingTargetFails) {
    Play(4);
    Kill("Target");
    // 10.1 s is just past a third of 30, and the next 20 bring the clock to 30.1 s, past the
    // failure time. The warning ignores the death; the failure does not.
    Advance(10.1f);
    EXPECT_TRUE(Warned());
    Advance(20.0f);
    EXPECT_EQ(Fails(), 0);
}

TEST_F(LostTargetTest, TheOldMansMissionFailsAtItsTimeWithoutAWarningAndStagesTheEscape) {
    Play(9);
    Advance(29.9f);
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Fails(), 0);
    Advance(0.2f);
    EXPECT_EQ(Fails(), 1);
    EXPECT_TRUE(Anim("Old man Level 10")->GetBool("Die"));
    EXPECT_TRUE(Anim("Cap Target Grey Level 10")->GetBool("Run"));
    EXPECT_FALSE(Anim("Cap Target Grey Level 10")->GetBool("Pistol Ready"));
    EXPECT_TRUE(Part("Paths Run/Path1")->activeSelf());
}

TEST_F(LostTargetTest, NoWarningInTheMissionsThatHaveNone) {
    for (int selected : {9, 13, 16}) {
        Play(selected);
        Advance(11.0f);
        EXPECT_FALSE(Warned()) << selected;
        // Both roots go, and a frame passes to let that take effect, before the next round loads
        // roots with the same names; a leftover HUD could otherwise answer Find.
        Destroy(Find("Mission"));
        Destroy(Find("HUD"));
        Frames(1);
    }
}

// --- the target who gets into his car -----------------------------------------------------------

class CarBoardingTest : public LevelScriptTest {
protected:
    void SetUp() override {
        LevelScriptTest::SetUp();
        Roster("Steve");
        Mission(Actor("Steve"), 1,
                "  - name: Door\n    components:\n      - UITween: { property: rotation, to: [0, 70, 0], duration: 0.5, "
                "enabled: false }\n  - { name: CarPath, active: false }\n"
                "  - name: Watch\n    components:\n      - Level12FailDueToLostTarget: { Target: Steve, Door: Door, "
                "CarPath: CarPath }\n");
        // Boarding is started by a direct call, so the clock runs from SetUp: the loss is due 3 s
        // later, and the first test reads at about 2.9 and 3.1 s.
        Part("Watch")->GetComponent<Level12FailDueToLostTarget>()->MyFun12();
    }
    UITween* Door() { return Part("Door")->GetComponent<UITween>(); }
};

TEST_F(CarBoardingTest, ATargetWhoGetsInLosesTheMissionAsTheDoorCloses) {
    Frames(1);
    EXPECT_TRUE(Door()->IsEnabled());
    EXPECT_TRUE(Anim("Steve")->GetBool("Entering Car"));
    EXPECT_TRUE(Part("CarPath")->activeSelf());
    Advance(2.9f);
    EXPECT_EQ(Fails(), 0);
    Advance(0.2f);
    EXPECT_EQ(Fails(), 1);
}

TEST_F(CarBoardingTest, ATargetKilledWhileGettingInFailsNothingAndTheDoorStillCloses) {
    Advance(1.0f);
    Kill("Steve");
    Advance(2.2f);
    EXPECT_EQ(Fails(), 0);
    Advance(1.0f);
    // The swing lasts 0.5 s and would have ended long before 4.2 s, so progress below 1 here means
    // that the door was set moving a second time.
    EXPECT_LT(Door()->progress(), 1.0f) << "the door swings back";
}

// --- the climbing wall -------------------------------------------------------------------------

TEST_F(LevelScriptTest, TheFootOfTheWallStopsEveryClimberForALivingOneOnly) {
    for (bool dead : {true, false}) {
        SCOPED_TRACE(dead ? "a dead climber falls" : "a living climber arrives");
        Roster("");
        const std::string climber = "      - climb_down_level34: { target: Bottom, speed: 1 }\n";
        Mission(Runner("C1", -2, climber) + Runner("C2", 2, climber), 2,
                "  - { name: Bottom, position: [0, -30, 0] }\n"
                "  - name: Foot\n    position: [10, 1, 0]\n    components:\n"
                "      - BoxCollider: { size: [2, 4, 40], isTrigger: true }\n"
                "      - Level34Fail: { enemies: [C1, C2] }\n");
        Part("C1")->SetTag("floor");
        if (dead) Kill("C1");
        Part("C1")->transform()->SetPosition({10, 1, -2});
        Advance(0.1f);
        auto* climb = Part("C2")->GetComponent<climb_down_level34>();
        // C2 is never moved to the foot, so his state shows what C1's arrival did to the others:
        // with C1 dead he climbs on, with C1 alive his climb is off and his body frozen.
        EXPECT_EQ(climb->IsEnabled(), dead);
        EXPECT_EQ(Part("C2")->GetComponent<Rigidbody>()->constraints == RigidbodyConstraints::FreezeAll, !dead);
        Destroy(Find("Mission"));
        Destroy(Find("HUD"));
        Frames(1);
    }
}

}  // namespace
}  // namespace sniper::test
