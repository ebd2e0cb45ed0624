// The escorts: the cut scene in its three steps, the group-down reactions, who fires when
// spotted, the drains per stretch, the agent losing health, and the helicopter ending.
#include <string>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "actors/heli_fly.h"
#include "levels/Level50Work.h"
#include "levels/Level51Work.h"
#include "levels/Level53Work.h"
#include "mission/briefing_cam_work.h"
#include "FightFixture.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace sniper::test {
namespace {

// The enemies carry no DamageManager, so the tests remove them by setting death or destroying
// them. The helicopter's flight component starts disabled and stays so until the ending turns it
// on. player_cube points outside this tree, so the rig must be in the world when the references
// are resolved.
const char* kEscape = R"Y(
name: Level
children:
  - name: Agent
    components: [ {Animator: {}}, {Behaviour_AI: {}}, {DamageManager: {}} ]
  - name: Enemy1
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
    children: [ {name: Gun1, children: [ {name: Flash, active: false} ]} ]
  - name: Enemy2
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
    children: [ {name: Gun2, children: [ {name: Flash, active: false} ]} ]
  - name: Enemy3
    components: [ {Animator: {}}, {Behaviour_AI: {}} ]
    children: [ {name: Gun3, children: [ {name: Flash, active: false} ]} ]
  - name: NewPost
    position: [40, 3, 0]
    rotation: [0, 90, 0]
  - name: Shift
    position: [10, 0, 10]
  - name: Ending
    position: [30, 0, 30]
  - name: Heli
    components: [ {heli_fly: {enabled: false, speed: 5}} ]
  - name: Script
    components:
      - Level53Work:
          agent: /Level/Agent
          enemy1: /Level/Enemy1
          enemy2: /Level/Enemy2
          enemy3: /Level/Enemy3
          EnemyGun1: /Level/Enemy1/Gun1
          EnemyGun2: /Level/Enemy2/Gun2
          EnemyGun3: /Level/Enemy3/Gun3
          player_cube: /Rig/Cube
          player_position_cut_scene: /Level/NewPost
          shift_agent_point: /Level/Shift
          agent_ending_position_point: /Level/Ending
          helicopter: /Level/Heli
)Y";

// Sets up the mission before loading the level that refers to its rig, then runs one frame so the
// script has started before a test calls it or changes an enemy.
class HelicopterEscapeTest : public FightFixture {
protected:
    void SetUp() override {
        Mission(3);
        ASSERT_TRUE(Load(kEscape));
        script = Script<Level53Work>("Level/Script");
        Frames(1);
    }
    // Reads the object's own active flag, not its parents', and dereferences the result of Find
    // unchecked, so the path must name an existing object, active or not.
    bool Shown(const char* path) { return Find(path)->activeSelf(); }
    Behaviour_AI* Ai(const char* path) { return Find(path)->GetComponent<Behaviour_AI>(); }
    Level53Work* script = nullptr;
};

// Counted from the call, the win flag is set at about 1 s, the white screen lifts by 2.1 s, the
// agent is aboard by 3.1 s and the traced win comes between 5.9 and 6.1 s. The flag and the traced
// result are separate, and code that needs a finished mission can't rely on the flag alone.
TEST_F(HelicopterEscapeTest, TheEndingMarksTheWinAtOnceAndCompletesOnlyAfterTheHelicopterLeaves) {
    EXPECT_EQ(Level53Work::instance.get(), script);
    script->white_screen_work_on();
    EXPECT_TRUE(Shown("HUD/White"));
    Advance(0.9f);
    EXPECT_FALSE(GameStat::instance->isLevelWin);
    Advance(0.2f);
    EXPECT_TRUE(GameStat::instance->isLevelWin);
    EXPECT_EQ(Won(), 0u);
    // The agent jumps to the Ending point while the white screen is still up, so the move is
    // hidden from the player.
    EXPECT_EQ(Find("Level/Agent")->transform()->position(), Vector3(30, 0, 30));
    EXPECT_FALSE(Shown("HUD/Controls"));
    EXPECT_TRUE(Shown("CutCam"));
    EXPECT_TRUE(Shown("HUD/White"));
    Advance(1.0f);
    EXPECT_FALSE(Shown("HUD/White"));
    EXPECT_TRUE(Shown("Level/Agent"));
    Advance(1.0f);  // 3.1 s: the agent has boarded and the helicopter flies off
    EXPECT_FALSE(Shown("Level/Agent"));
    EXPECT_TRUE(Find("Level/Heli")->GetComponent<heli_fly>()->IsEnabled());
    Advance(2.8f);
    EXPECT_EQ(Won(), 0u);
    // Heli has no position in the level text and so starts at height zero; passing 10 shows that
    // it really climbs during the wait.
    EXPECT_GT(Find("Level/Heli")->transform()->position().y, 10.0f);
    Advance(0.2f);  // 6.1 s
    EXPECT_EQ(Won(), 1u);
    EXPECT_FALSE(Shown("CutCam"));
    EXPECT_EQ(Lost(), 0u);
}

TEST_F(HelicopterEscapeTest, TheCutSceneNeedsBothOfTheFirstPairDeadAndRunsInThreeSteps) {
    // With Enemy3 gone from the start and Enemy1 dead, two of three enemies are out, yet nothing
    // begins: the trigger is this particular pair, not a count.
    Destroy(Find("Level/Enemy3"));
    Ai("Level/Enemy1")->death = true;
    Frames(5);
    EXPECT_FALSE(Shown("HUD/White"));
    EXPECT_TRUE(script->Flag1);
    Ai("Level/Enemy2")->death = true;
    Frames(1);
    // 1: preparation.
    EXPECT_TRUE(Shown("HUD/White"));
    EXPECT_FALSE(Shown("HUD/Controls"));
    EXPECT_EQ(Find("HUD/CutPanel/Short")->GetComponent<Text>()->text(), "CLEAR THE WAY FOR OUR AGENT");
    EXPECT_EQ(Find("HUD/CutPanel/Long")->GetComponent<Text>()->text(), "ONE MORE ENEMY BLOCKING THE WAY");
    // Both flags flip during preparation, a second before anything is moved or the camera appears.
    EXPECT_TRUE(script->run_to_cover_bool);
    EXPECT_FALSE(script->before_cut_scene_bool);
    // 2: a second later the rig, its aim cube and the agent are moved, the panel and camera shown.
    Advance(1.05f);
    // The cube is a child of the rig, and both must end exactly at NewPost. Moving the rig alone
    // would leave the cube at whatever offset it had.
    EXPECT_EQ(Find("Rig")->transform()->position(), Vector3(40, 3, 0));
    EXPECT_EQ(Find("Rig/Cube")->transform()->position(), Vector3(40, 3, 0));
    EXPECT_EQ(Find("Level/Agent")->transform()->position(), Vector3(10, 0, 10));
    EXPECT_TRUE(Shown("HUD/CutPanel"));
    EXPECT_TRUE(Shown("CutCam"));
    // The camera is shown with its follow component off, so it holds still for the first three
    // seconds.
    EXPECT_FALSE(Find("CutCam")->GetComponent<briefing_cam_work>()->IsEnabled());
    Advance(1.0f);
    EXPECT_FALSE(Shown("HUD/White"));
    Advance(2.0f);  // 3 s into the cut scene the camera starts following
    // About 1.05 + 1.0 + 2.0 = 4.05 s have passed since preparation, which is 3.05 s into the cut
    // scene, as that began a second after preparation.
    EXPECT_TRUE(Find("CutCam")->GetComponent<briefing_cam_work>()->IsEnabled());
    // 3: six seconds into it, everything is put back.
    Advance(3.0f);
    EXPECT_FALSE(Shown("HUD/CutPanel"));
    EXPECT_FALSE(Shown("CutCam"));
    EXPECT_TRUE(Shown("HUD/Controls"));
    // Two seconds after it, the agent runs on.
    Advance(2.1f);
    // The cut scene ended at about 7 s and this is 9.15 s, just past the two-second wait.
    EXPECT_TRUE(Ai("Level/Agent")->run);
}

// Flag arms spotted(): a call that starts the shooting clears it, and the script sets it again for
// the last stretch. A bullet in flight holds the drain in that stretch but not in the first.
TEST_F(HelicopterEscapeTest, BeforeTheCutSceneTheDrainIgnoresThePlayersBulletAfterItItWaits) {
    script->spotted();
    EXPECT_FALSE(script->Flag);
    EXPECT_TRUE(Find("Level/Enemy1")->GetComponent<Animator>()->GetBool("Shoot"));
    GameObject* bullet = Load("name: Shot\ntag: Bullet\n");
    Frames(10);
    // Ten frames at 0.2 each take 100 to 98 although the bullet exists throughout.
    EXPECT_NEAR(script->PlayerHealth, 98.0f, 1e-3f);
    Destroy(bullet);
    // One enemy is marked dead and the other destroyed, so the script must accept both as being
    // down.
    Ai("Level/Enemy1")->death = true;
    Destroy(Find("Level/Enemy2"));
    Frames(2);  // gone at the end of the first frame, noticed in the next
    EXPECT_TRUE(script->Flag);  // re-armed for the last stretch
    script->spotted();          // enemy3 now, alone, firing a second later
    EXPECT_TRUE(Find("Level/Enemy3")->GetComponent<Animator>()->GetBool("Shoot"));
    Frames(10);
    const float after = script->PlayerHealth;
    EXPECT_LT(after, 98.0f);
    // A second object with the Bullet tag stops the drain, so ten more frames leave the health
    // exactly where it was.
    Load("name: Shot2\ntag: Bullet\n");
    Frames(10);
    EXPECT_FLOAT_EQ(script->PlayerHealth, after);
}

// SCRIPT stands for the component under test, so the escorts share one street. Here the enemies do
// have a DamageManager and can be killed by damage, but no guns are wired up.
const char* kStreet = R"Y(
name: Level
children:
  - name: Agent
    components: [ {Behaviour_AI: {}}, {DamageManager: {}} ]
  - name: Enemy1
    components: [ {Animator: {}}, {Behaviour_AI: {}}, {DamageManager: {}} ]
  - name: Enemy2
    components: [ {Animator: {}}, {Behaviour_AI: {}}, {DamageManager: {}} ]
  - name: Enemy3
    components: [ {Animator: {}}, {Behaviour_AI: {}}, {DamageManager: {}} ]
  - name: Script
    components:
      - SCRIPT: { agent: /Level/Agent, enemy1: /Level/Enemy1, enemy2: /Level/Enemy2, enemy3: /Level/Enemy3 }
)Y";

// The search is case-sensitive, so it passes over the object named Script and finds the
// placeholder. Without a placeholder, replace would throw std::out_of_range.
std::string Street(const char* script) {
    std::string yaml = kStreet;
    yaml.replace(yaml.find("SCRIPT"), 6, script);
    return yaml;
}

TEST_F(FightFixture, TheFirstGuardFiresOnlyWhenSpottedWithExactlyFourTargetsLeft) {
    Mission(3);
    ASSERT_TRUE(Load(Street("Level50Work")));
    auto* script = Script<Level50Work>("Level/Script");
    Frames(1);
    // A call at the wrong target count must leave Flag set; if it used the flag up, the later call
    // with four targets left could no longer start the shooting.
    script->spotted();
    EXPECT_TRUE(Find("Level/Enemy1")->GetComponent<Behaviour_AI>()->idle);
    EXPECT_TRUE(script->Flag);  // still armed
    EXPECT_FALSE(Find("Level/Enemy1")->GetComponent<Animator>()->GetBool("Shoot"));
    SetTargets(4);
    script->spotted();
    EXPECT_FALSE(script->Flag);
    EXPECT_TRUE(Find("Level/Enemy1")->GetComponent<Animator>()->GetBool("Shoot"));
    Frames(10);
    // Ten frames at 0.2 each: 100 - 2 = 98.
    EXPECT_NEAR(script->PlayerHealth, 98.0f, 1e-3f);
}

// Measured from the guard's fall, preparation comes at 3 s, the cut scene at about 4 s, the walk
// two seconds into it and its end at about 10 s. The steps add up to 10.2 s, a little past each
// mark. The agent's run and Enemy2's permission to shoot don't wait for any of this and are set
// within one frame.
TEST_F(FightFixture, TheFirstGuardDownSendsTheAgentOnAndCutsToTheNextStretch) {
    Mission(4);
    ASSERT_TRUE(Load(Street("Level50Work")));
    auto* script = Script<Level50Work>("Level/Script");
    Frames(1);
    Find("Level/Enemy1")->GetComponent<DamageManager>()->ApplyDamage(1000);
    Frames(1);
    EXPECT_TRUE(Find("Level/Agent")->GetComponent<Behaviour_AI>()->run);
    EXPECT_TRUE(Find("Level/Enemy2")->GetComponent<Behaviour_AI>()->can_shoot);
    Advance(2.9f);
    EXPECT_FALSE(Find("HUD/White")->activeSelf());
    Advance(0.2f);  // 3 s after the fall: the cut scene's preparation
    EXPECT_TRUE(Find("HUD/White")->activeSelf());
    EXPECT_EQ(Find("HUD/CutPanel/Short")->GetComponent<Text>()->text(), "clear the way for out Agent");
    EXPECT_FALSE(script->phase1);
    Advance(1.0f);
    EXPECT_TRUE(Find("HUD/Briefing")->activeSelf());  // this escort shows the briefing panel
    Advance(2.1f);  // 2 s into the cut scene the next two walk into place
    EXPECT_TRUE(Find("Level/Enemy2")->GetComponent<Behaviour_AI>()->walk);
    Advance(4.0f);  // the cut scene is over: the next stretch begins
    EXPECT_FALSE(Find("HUD/Briefing")->activeSelf());
    EXPECT_TRUE(script->phase2);
    // Flag is armed again for the new stretch, so spotted() can take effect once more.
    EXPECT_TRUE(script->Flag);
}

// Removing Enemy1 starts the wounds, 5 points each, and removing the others doesn't stop them.
TEST_F(FightFixture, TheAgentKeepsLosingHealthAfterTheLastEnemyIsGone) {
    Mission(3);
    ASSERT_TRUE(Load(Street("Level51Work")));
    auto* agent = Find("Level/Agent")->GetComponent<DamageManager>();
    Frames(1);
    EXPECT_TRUE(Find("Level/Enemy2")->GetComponent<Behaviour_AI>()->walk);
    Destroy(Find("Level/Enemy1"));
    Frames(1);
    Advance(3.05f);
    // The first wound has landed by 3.05 s: 100 - 5 = 95.
    EXPECT_EQ(agent->hp, 95);
    Destroy(Find("Level/Enemy2"));
    Destroy(Find("Level/Enemy3"));
    Advance(6.0f);  // four more wounds, 1.5 s apart
    // The next wounds fall at about 4.5, 6, 7.5 and 9 s, and the clock stands at 9.05 s, so 95 - 4
    // × 5 = 75. The small extra 0.05 s keeps the fourth inside the window.
    EXPECT_EQ(agent->hp, 75);
    EXPECT_EQ(Lost(), 0u);  // the script itself fails nothing
}

}  // namespace
}  // namespace sniper::test
