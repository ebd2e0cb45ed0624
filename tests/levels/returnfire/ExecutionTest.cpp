// Executions on a timer, the policeman at gunpoint and the hostages in the room: what
// prevents each, and when each fails the mission.
#include <string>

#include "actors/Behaviour_AI.h"
#include "actors/LevelAIScript.h"
#include "levels/Level18Script.h"
#include "levels/Level28Work.h"
#include "levels/Level35Work.h"
#include "levels/Level45Work.h"
#include "FightFixture.h"
#include "platform/animation/Animator.h"

namespace sniper::test {
namespace {

// Both scripts sit on one object with the same target, victim and Time of 3, so a test picks the
// variant by switching components and can compare them second for second. Flash starts inactive,
// which means an active reading later was caused by a script.
const char* kExecution = R"Y(
name: Level
children:
  - name: Target
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
    children:
      - name: EnemyGun
        children:
          - name: Flash
            active: false
  - name: Victim
    position: [2, 0, 0]
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
  - name: Script
    components:
      - Level18Script: { RealTarget: /Level/Target, BriefCaseMan: /Level/Victim, Time: 3 }
      - Level45Work: { enabled: false, RealTarget: /Level/Target, civilian_to_die: /Level/Victim, Time: 3 }
)Y";

class ExecutionTest : public FightFixture {
protected:
    /// The mission with the execution scripts switched on as asked.
    void Play(bool withTracers, bool withoutTracers) {
        Mission(2);
        ASSERT_TRUE(Load(kExecution));
        Script<Level18Script>("Level/Script")->SetEnabled(withTracers);
        Script<Level45Work>("Level/Script")->SetEnabled(withoutTracers);
        Frames(1);
    }
    Animator* Anim(const char* who) { return Find(std::string("Level/") + who)->GetComponent<Animator>(); }

    // Runs one variant with the other off, and reads just before and just after each deadline: 2.9
    // s and 3.1 s around the shot due at 3, then 4.9 s and 5.1 s around the loss due two seconds
    // later. Changing Time in the fixture shifts all four readings.
    void ExpectExecutionOnTime(bool tracers) {
        Play(tracers, !tracers);
        Advance(2.9f);
        EXPECT_FALSE(Anim("Victim")->GetBool("Death"));
        Advance(0.2f);
        EXPECT_TRUE(Anim("Victim")->GetBool("Death"));
        EXPECT_TRUE(Anim("Target")->GetBool(tracers ? "Shoot" : "Fire"));
        Advance(1.8f);
        EXPECT_EQ(Lost(), 0u);
        Advance(0.2f);
        EXPECT_EQ(Lost(), 1u);
    }
};

TEST_F(ExecutionTest, OnTimeTheTargetShootsTheBriefcaseManAndTheMissionIsLostTwoSecondsLater) {
    ExpectExecutionOnTime(true);
}

TEST_F(ExecutionTest, TheExecutionWithoutTracersKeepsTheSameTimes) { ExpectExecutionOnTime(false); }

TEST_F(ExecutionTest, TheTargetsGunFlashesEverySecondUntilTheFailureShows) {
    Play(true, false);
    GameObject* flash = Find("Level/Target/EnemyGun/Flash");
    // Reads about half a second after the shot at 3 s and again at 3.75 s, so the flash must be
    // lit at the first reading and out by the second. The readings depend on the phase within the
    // second, so they can't be moved freely.
    Advance(3.55f);
    EXPECT_TRUE(flash->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(flash->activeSelf());
    UIManager::instance->isFailed = true;  // the fail sequence has begun
    Advance(3.0f);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(ExecutionTest, AShotAlreadyFiredPreventsBothExecutions) {
    Play(true, true);
    // The two preventing conditions are tested apart: here Gun::Var1 stays at the 0 that Mission
    // gave it and the enabled component does the work; the next test switches the component off
    // and sets Var1. The 6 s run past both the shot at 3 and the loss at 5.
    GameStat::instance->gameObject()->AddComponent<LevelAIScript>();  // switched on: the alarm has run
    Advance(6.0f);
    EXPECT_FALSE(Anim("Victim")->GetBool("Death"));
    EXPECT_EQ(Lost(), 0u);
}

TEST_F(ExecutionTest, AKillingShotInFlightPreventsBothExecutions) {
    Play(true, true);
    GameStat::instance->gameObject()->AddComponent<LevelAIScript>()->SetEnabled(false);
    // Must come after Play, because Mission resets Var1 to 0; TearDown resets it again so the
    // static does not leak into later tests.
    Gun::Var1 = 1;
    Advance(6.0f);
    EXPECT_FALSE(Anim("Victim")->GetBool("Death"));
    EXPECT_EQ(Lost(), 0u);
}

const char* kPolice = R"Y(
name: Level_28_new(Clone)
children:
  - name: White
    components: [ {Animator: {}} ]
  - name: Black
    components: [ {Animator: {}} ]
  - name: Policeman
    components: [ {Behaviour_AI: {}} ]
  - name: script_obj
    components:
      - Level28Work: { White: /Level_28_new(Clone)/White, Black: /Level_28_new(Clone)/Black,
                       Policeman: /Level_28_new(Clone)/Policeman, PoliceManDeadTime: 10 }
)Y";

class PolicemanTest : public FightFixture {
protected:
    void SetUp() override {
        Mission(2);
        ASSERT_TRUE(Load(kPolice));
        script = Script<Level28Work>("Level_28_new(Clone)/script_obj");
        Frames(1);
    }
    Level28Work* script = nullptr;
};

TEST_F(PolicemanTest, ThePolicemanIsShotOnTimeAndTheMissionLost) {
    Advance(9.9f);
    EXPECT_EQ(Lost(), 0u);
    Advance(0.2f);
    EXPECT_TRUE(Find("Level_28_new(Clone)/Policeman")->GetComponent<Behaviour_AI>()->death);
    EXPECT_EQ(Lost(), 1u);
}

TEST_F(PolicemanTest, TheGunmenFireAfterTheAlarmAndAPlayerWornDownFirstSparesThePoliceman) {
    // The pending call at 10 s is replaced by one at 13 s, since the health lasts until 12 s:
    // twenty steps of 5, from 2.5 to 12.0. The checks then fall at 2.1, 12.1 and 13.1 s, the last
    // one after the policeman's new deadline.
    script->CancelInvoke("PoliceDie");
    script->Invoke("PoliceDie", 13.0f);
    script->DoAnimation();
    Animator* white = Find("Level_28_new(Clone)/White")->GetComponent<Animator>();
    EXPECT_TRUE(white->GetBool("Nervous"));
    Advance(2.1f);
    EXPECT_TRUE(white->GetBool("Firing Rifle"));
    EXPECT_FALSE(white->GetBool("Nervous"));
    Advance(10.0f);  // 5 every half second from 2.5 s: nothing left at 12 s
    EXPECT_LE(script->PlayerHealth, 0.0f);
    EXPECT_EQ(Lost(), 0u);  // the drain fails nothing itself
    Advance(1.0f);
    EXPECT_FALSE(Find("Level_28_new(Clone)/Policeman")->GetComponent<Behaviour_AI>()->death);
    EXPECT_EQ(Lost(), 0u);
}

const char* kRoom = R"Y(
name: Characters
components: [ {AudioSource: {}} ]
children:
  - name: Hostage1
    components: [ {Animator: {}} ]
  - name: H2
  - name: H3
  - name: H4
  - name: H5
  - name: H6
  - name: H7
  - name: Script
    components: [ {Level35Work: {}} ]
)Y";

TEST_F(FightFixture, TheHostagesAreExecutedOnlyWhileExactlyFourTargetsAreLeft) {
    Mission(5);
    ASSERT_TRUE(Load(kRoom));
    auto* script = Script<Level35Work>("Characters/Script");
    Frames(1);
    // The counts that must do nothing go first, because Lost() counts over the whole trace and a
    // loss would stay in it. 5 and 3 sit on either side of 4, so neither an upper nor a lower
    // bound would pass.
    for (int left : {5, 3, 0}) {
        SetTargets(left);
        script->DieHostages();
        EXPECT_EQ(Lost(), 0u) << left;
    }
    SetTargets(4);
    script->DieHostages();
    EXPECT_EQ(Lost(), 1u);
    EXPECT_TRUE(Find("Characters/Hostage1")->GetComponent<Animator>()->GetBool("Die"));
    EXPECT_FALSE(Find("Characters")->GetComponent<AudioSource>()->IsEnabled());
    EXPECT_TRUE(Find("Characters/H7")->activeSelf());
}

}  // namespace
}  // namespace sniper::test
