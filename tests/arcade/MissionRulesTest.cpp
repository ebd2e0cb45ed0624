// The arcade missions' own rules on a small mission: a target that only a head shot may
// touch, one that must fall on the run, and a score goal judged against its threshold
// ("or more" and "more than"), each deciding the mission through the referee.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "arcade/HeadShotOnlyTarget.h"
#include "arcade/KillWhileRunning.h"
#include "arcade/ScoreGoal.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// The referee with its counter, two targets with a head and a body, and the score goal.
const char* kMission = R"Y(
name: Mission
children:
  - name: Referee
    components:
      - GameStat: {}
      - EnemyCounter: {}
  - name: Rules
    components:
      - ScoreGoal: { requiredScore: 700, orMore: true, timeLimit: 30 }
  - name: Courier
    components:
      - DamageManager: { hp: 50 }
      - Behaviour_AI: { walk: true }
      - HeadShotOnlyTarget: {}
      - KillWhileRunning: {}
    children:
      - { name: "mixamorig:Hips" }
      - { name: "mixamorig:Head" }
  - name: Guard
    components:
      - DamageManager: { hp: 50 }
)Y";

// UIManager finds its panels and texts by path from the root of this same tree, so renaming a
// child means changing the path with it. The two result panels start inactive.
const char* kHud = R"Y(
name: HUD
components:
  - UIManager:
      failReason: "HUD/FailPanel/Reason#Text"
      failPanel: HUD/FailPanel
      completePanel: HUD/CompletePanel
      controllerPanel: HUD/Controller
      targetText: "HUD/Target#Text"
children:
  - name: Controller
  - name: Target
    components:
      - Text: {}
  - name: FailPanel
    active: false
    children:
      - name: Reason
        components:
          - Text: {}
  - name: CompletePanel
    active: false
)Y";

// More than the 50 hp the targets are given, so one hit kills. The wounding test raises the
// courier to 100 hp so that a single hit is not enough.
constexpr int kRifle = 55;

// Loads the mission and the HUD, then gives the tests what they share: a way to leave one rule
// switched on, access to the courier's bones for placing a hit, and a count of the results in the
// trace. The outcome is read from that trace, so the rule, the referee and the reporting are
// tested together.
class MissionRulesTest : public GameFixture {
protected:
    void SetUp() override {
        // The mode is a static and the prefs are stored values; all are set before the loads so
        // that they are in place when the components wake.
        mode_selection_script::game_mode_number = mode_selection_script::kArcade;
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::GameStates, 4);
        ASSERT_TRUE(Load(kMission));
        ASSERT_TRUE(Load(kHud));
        Frames(1);
        courier = Find("Mission/Courier")->GetComponent<DamageManager>();
        ai = Find("Mission/Courier")->GetComponent<Behaviour_AI>();
        goal = Find("Mission/Rules")->GetComponent<ScoreGoal>();
        // Set after the first frame, so nothing the components do while starting can replace it.
        // Two stands for the courier and the guard.
        EnemyCounter::instance->SetTotalEnemies(2);
    }
    /// Leaves only the rule under test switched on.
    void Only(Component* keep) {
        // The casts give the three different rule types one common type, which the braced list
        // needs. A component that is not among them matches none, and all three rules are then
        // switched off.
        for (Component* rule : {static_cast<Component*>(goal),
                                static_cast<Component*>(Find("Mission/Courier")->GetComponent<HeadShotOnlyTarget>()),
                                static_cast<Component*>(Find("Mission/Courier")->GetComponent<KillWhileRunning>())})
            rule->SetEnabled(rule == keep);
    }
    // The name must be that of a direct child of the courier, since the object found is used
    // without a check.
    Transform* Part(const char* name) { return Find(std::string("Mission/Courier/") + name)->transform(); }
    // Counts from the start of the test, not since the last call, so a second loss would read as
    // 2.
    std::size_t Results(const char* value) const { return trace.Count("result", {{"value", value}}); }

    // Borrowed from the loaded scene and filled in SetUp; the fixture does not own them.
    DamageManager* courier = nullptr;
    Behaviour_AI* ai = nullptr;
    ScoreGoal* goal = nullptr;
};

struct HeadShotCase {
    const char* what;
    const char* bone;  // "" for a blast
    bool lost;
};
// Lets a failing case print its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const HeadShotCase& c) { return os << c.what; }

// The fixture already brings in gtest's Test class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class HeadShotRuleTest : public MissionRulesTest, public ::testing::WithParamInterface<HeadShotCase> {};

TEST_P(HeadShotRuleTest, OnlyAHeadShotMayTouchTheTarget) {
    const HeadShotCase& c = GetParam();
    Only(Find("Mission/Courier")->GetComponent<HeadShotOnlyTarget>());
    // An empty bone name starts with the terminating zero, so the blast case passes a null part:
    // damage that struck no particular bone.
    courier->ApplyDamage(kRifle, *c.bone ? Part(c.bone) : nullptr);
    Frames(2);
    // The courier dies in all three cases, so only the place of the hit can explain why some lose
    // the mission and one does not.
    EXPECT_TRUE(courier->death_bool);
    EXPECT_EQ(Results("lost"), c.lost ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Hits, HeadShotRuleTest,
                         ::testing::Values(HeadShotCase{"HeadShot", "mixamorig:Head", false},
                                           HeadShotCase{"BodyShot", "mixamorig:Hips", true},
                                           HeadShotCase{"Blast", "", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MissionRulesTest, AHeadShotThatWoundsIsAllowedButABodyShotAfterItLoses) {
    Only(Find("Mission/Courier")->GetComponent<HeadShotOnlyTarget>());
    // Raised so that the first hit leaves him alive. The rule is thus tried twice on one living
    // target, first with a head shot it lets pass and then with a body shot that it does not.
    courier->hp = 100;
    courier->ApplyDamage(kRifle, Part("mixamorig:Head"));
    Frames(2);
    EXPECT_EQ(Results("lost"), 0u);
    courier->ApplyDamage(kRifle, Part("mixamorig:Hips"));
    Frames(2);
    EXPECT_EQ(Results("lost"), 1u);
    EXPECT_TRUE(UIManager::instance->isFailed);
}

struct RunCase {
    const char* what;
    // `runs` starts the run before the shot, `frozenForTheBullet` then halts him as a flying
    // bullet does, and `lost` is the expected outcome.
    bool runs, frozenForTheBullet, lost;
};
std::ostream& operator<<(std::ostream& os, const RunCase& c) { return os << c.what; }

class RunRuleTest : public MissionRulesTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunRuleTest, TheRunnerMustFallRunning) {
    const RunCase& c = GetParam();
    Only(Find("Mission/Courier")->GetComponent<KillWhileRunning>());
    // Without this call he keeps the walk that the mission gives him, which is the losing case.
    if (c.runs) ai->run_fun();
    // The run is seen for two frames before any freeze, so the rule has had time to notice it.
    Frames(2);
    if (c.frozenForTheBullet) {
        ai->wait_for_bullet_fun();
        ai->run = false;  // whatever the freeze does to the gait, the shot left while he ran
        Frames(2);
    }
    // The same head shot in all three cases, so the gait alone decides.
    courier->ApplyDamage(kRifle, Part("mixamorig:Head"));
    Frames(2);
    EXPECT_EQ(Results("lost"), c.lost ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Gaits, RunRuleTest,
                         ::testing::Values(RunCase{"Walking", false, false, true}, RunCase{"Running", true, false, false},
                                           RunCase{"FrozenMidRunForTheBullet", true, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct ScoreCase {
    int required;
    // True wins at the threshold itself, false only above it: 700 for 700 wins, 300 past 300 does
    // not.
    bool orMore;
    int score;
    bool won;
};
std::ostream& operator<<(std::ostream& os, const ScoreCase& c) {
    return os << c.score << (c.orMore ? " for " : " past ") << c.required;
}

class ScoreGoalTest : public MissionRulesTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreGoalTest, TheGoalWinsAtItsThresholdAndTheTimeRunningOutJustBelowItLoses) {
    const ScoreCase& c = GetParam();
    Only(goal);
    goal->requiredScore = c.required;
    goal->orMore = c.orMore;
    EnemyCounter::instance->enemyCheck = true;
    Prefs().SetInt(keys::total_score, c.score);
    Frames(2);
    EXPECT_EQ(GameStat::instance->isLevelWin, c.won);
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix and leaves open what follows the score.
    EXPECT_EQ(Find("HUD/Target")->GetComponent<Text>()->text().rfind("SCORE " + std::to_string(c.score), 0), 0u);
    // Just over the 3 s that completion takes, yet far from the 30 s limit: a win must have been
    // reported by now and a loss must not.
    Advance(3.2f);
    EXPECT_EQ(Results("won"), c.won ? 1u : 0u);
    EXPECT_EQ(Results("lost"), 0u) << "the time is not up yet";
    // Brings the total past 33 s and so beyond the limit. A mission that is already won must keep
    // its single win and not turn into a loss.
    Advance(30.0f);
    EXPECT_EQ(Results("won"), c.won ? 1u : 0u);
    EXPECT_EQ(Results("lost"), c.won ? 0u : 1u) << "short of the goal when the time ran out";
}

// Both thresholds are tried from either side: 600 and 700 against "700 or more", 300 and 400
// against "more than 300".
INSTANTIATE_TEST_SUITE_P(Thresholds, ScoreGoalTest,
                         ::testing::Values(ScoreCase{700, true, 600, false}, ScoreCase{700, true, 700, true},
                                           ScoreCase{300, false, 300, false}, ScoreCase{300, false, 400, true}),
                         [](const auto& info) {
                             // The parentheses matter, as + binds tighter than ?: and would
                             // otherwise join the number to "MoreThan" alone. The first case is
                             // named OrMore700_600.
                             return (info.param.orMore ? "OrMore" : "MoreThan") + std::to_string(info.param.required) +
                                    "_" + std::to_string(info.param.score);
                         });

TEST_F(MissionRulesTest, EveryTargetDownShortOfTheGoalLosesInsteadOfWinning) {
    // The goal keeps the settings from the mission text, 700 or more within 30 s, so a score of
    // 600 falls short.
    Only(goal);
    EnemyCounter::instance->enemyCheck = true;
    Frames(2);
    // The last target falls with the score at 600: the counter runs out, the goal is not met.
    Prefs().SetInt(keys::total_score, 600);
    // These three assignments set by hand the state in which the counter has run out and the level
    // is marked as won, with no need to shoot both targets.
    EnemyCounter::instance->SetTotalEnemies(0);
    EnemyCounter::instance->enemyCheck = false;
    GameStat::instance->isLevelWin = true;
    Frames(2);
    EXPECT_EQ(Results("lost"), 1u);
    // Called directly instead of waiting for it. The loss is already recorded, and this late
    // completion must not add a win.
    GameStat::instance->CompleteFun();  // the counter's own completion, 3 s later
    Advance(2.0f);
    EXPECT_EQ(Results("won"), 0u);
}

}  // namespace
}  // namespace sniper::test
