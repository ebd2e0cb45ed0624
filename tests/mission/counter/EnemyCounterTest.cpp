// The target counter: its text, and the win once the last target is down.
#include <string>

#include "actors/DamageManager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/mission_initial_work.h"
#include "platform/object/World.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

class EnemyCounterTest : public GameFixture {
protected:
    void SetUp() override {
        // A mission past the tutorial: the referee's win moves the campaign on.
        engine.store().SetInt(keys::tutorial_level, 1);
        engine.store().SetInt(keys::GameStates, 2);
    }
    GameObject* Mission(int targets, bool specialEnding = false) {
        GameObject* m = Load(
            "name: Mission\n"
            "components:\n"
            "  - EnemyCounter: { killed_Enemies: Hud/Killed }\n"
            "  - GameStat: {}\n"
            "  - mission_initial_work: { special_ending_bool: " + std::string(specialEnding ? "true" : "false") + " }\n"
            "children:\n"
            "  - name: Hud\n"
            "    children:\n"
            "      - name: Killed\n"
            "        components: [ {Text: {}} ]\n");
        counter = m->GetComponent<EnemyCounter>();
        counter->SetTotalEnemies(targets);
        counter->enemyCheck = true;  // the HUD arms it once the briefing data is in
        return m;
    }
    DamageManager* Target(const std::string& name) {
        return Load("name: " + name + "\ncomponents: [ {DamageManager: {}} ]\n")->GetComponent<DamageManager>();
    }
    bool Won() { return counter->GetComponent<GameStat>()->isLevelWin; }
    /// Completions the referee declared (each reports the "won" result once).
    size_t Completions() { return trace.Count("result", {{"value", "won"}}); }
    EnemyCounter* counter = nullptr;
};

/// Plays the test in another mode and puts the campaign back afterwards.
struct InMode {
    explicit InMode(int mode) { mode_selection_script::game_mode_number = mode; }
    ~InMode() { mode_selection_script::game_mode_number = 0; }
    InMode(const InMode&) = delete;
    InMode& operator=(const InMode&) = delete;
};

using EnemyCounterTextTest = GameFixture;

TEST_F(EnemyCounterTextTest, TheCountShowsAsItIsSetEvenBelowZero) {
    GameObject* m = Load(R"(
name: Counter
components: [ {EnemyCounter: {killed_Enemies: Killed}} ]
children:
  - name: Killed
    components: [ {Text: {}} ]
)");
    auto* counter = m->GetComponent<EnemyCounter>();
    EXPECT_EQ(EnemyCounter::instance.get(), counter);
    for (int value : {3, 0, -2}) {
        counter->SetTotalEnemies(value);
        EXPECT_EQ(counter->TotalEnemies(), value);
        EXPECT_EQ(counter->killed_Enemies->text(), std::to_string(value));
    }
}

TEST_F(EnemyCounterTest, ThreeTargetsDownWinAtOnceAndCompleteThreeSecondsLater) {
    Mission(3);
    DamageManager* targets[] = {Target("A"), Target("B"), Target("C")};
    Frames(1);
    for (DamageManager* t : targets) t->ApplyDamage(1000);
    EXPECT_EQ(counter->TotalEnemies(), 0);
    EXPECT_EQ(counter->killed_Enemies->text(), "0");
    Frames(1);
    EXPECT_TRUE(Won());  // at once; the referee completes three seconds later
    EXPECT_FALSE(counter->enemyCheck);
    Advance(2.9f);
    EXPECT_TRUE(counter->IsInvoking("complete_panel_delay"));
    EXPECT_EQ(Completions(), 0u);
    Advance(0.2f);
    EXPECT_FALSE(counter->IsInvoking("complete_panel_delay"));
    EXPECT_EQ(Completions(), 1u);
}

TEST_F(EnemyCounterTest, TwoDeathsInOneFrameWinOnce) {
    Mission(1);
    DamageManager* a = Target("A");
    DamageManager* b = Target("B");
    Frames(1);
    a->ApplyDamage(1000);
    b->ApplyDamage(1000);
    Frames(1);
    EXPECT_EQ(counter->TotalEnemies(), -1);
    EXPECT_EQ(counter->killed_Enemies->text(), "-1");
    EXPECT_TRUE(counter->IsInvoking("complete_panel_delay"));
    Advance(5.0f);
    EXPECT_FALSE(counter->IsInvoking("complete_panel_delay"));
    EXPECT_EQ(Completions(), 1u);
}

TEST_F(EnemyCounterTest, AnUnarmedCounterDeclaresNothing) {
    Mission(1);
    counter->enemyCheck = false;  // briefing still up
    counter->SetTotalEnemies(0);
    Advance(4.0f);
    EXPECT_FALSE(Won());
    EXPECT_TRUE(counter->IsInvoking("complete_panel_delay") == false);
}

TEST_F(EnemyCounterTest, WithoutTheMissionCommandsTheCounterWaits) {
    Mission(1);
    counter->gameObject()->GetComponent<mission_initial_work>()->SetEnabled(false);
    counter->SetTotalEnemies(0);
    Advance(4.0f);
    EXPECT_TRUE(counter->enemyCheck);
    EXPECT_FALSE(Won());
}

TEST_F(EnemyCounterTest, ASpecialEndingLeavesTheWinToItsLevelScript) {
    Mission(1, true);
    engine.store().SetInt(keys::level_num_brave, 5);
    counter->SetTotalEnemies(0);
    Advance(4.0f);
    EXPECT_FALSE(counter->enemyCheck);
    EXPECT_FALSE(Won());
    EXPECT_FALSE(counter->IsInvoking("complete_panel_delay"));
    EXPECT_EQ(Completions(), 0u);
}

// However the mission was lost, the last target falling afterwards (or any other kill that
// takes the counter to zero) wins nothing: no win flag, no completion, no progress.
TEST_F(EnemyCounterTest, ALostMissionStaysLostWhenTheCounterReachesZeroAfterwards) {
    struct Case {
        const char* name;
        int mode;
        void (*lose)(GameStat&);
    };
    const Case cases[] = {
        {"a fail trigger", 0, [](GameStat& r) { r.MainFail(); }},
        {"a zombie game failed", 3, [](GameStat& r) { r.ZombieGameLost(); }},
        // The revive resumes the game, but a zombie game ends only when the player gives up.
        {"a zombie game failed and revived", 3, [](GameStat& r) { r.ZombieGameLost(); r.flag_fail_zombie = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMode mode(c.mode);
        engine.store().SetInt(keys::level_num, 2);
        engine.store().SetInt(keys::level_complete, 2);
        Mission(1);
        Frames(1);
        GameStat& referee = *counter->GetComponent<GameStat>();
        c.lose(referee);
        counter->SetTotalEnemies(counter->TotalEnemies() - 1);
        Advance(5.0f);
        EXPECT_FALSE(counter->enemyCheck);
        EXPECT_FALSE(Won());
        EXPECT_EQ(Completions(), 0u);
        EXPECT_EQ(trace.Count("result", {{"value", "lost"}}), 1u);
        EXPECT_EQ(engine.store().GetInt(keys::level_complete), 2);
        Destroy(counter->gameObject());
        Frames(1);
        trace.Clear();
    }
}

// Zombie mode's counter only says that the game is on; the civilians there carry the
// ordinary health component, and their deaths must not count it down.
TEST_F(EnemyCounterTest, InZombieModeADeathDoesNotCountDown) {
    InMode mode(3);
    Mission(1);
    DamageManager* civilian = Target("Crew");
    Frames(1);
    civilian->ApplyDamage(1000);
    EXPECT_TRUE(civilian->death_bool);
    EXPECT_EQ(counter->TotalEnemies(), 1);
    Advance(4.0f);
    EXPECT_TRUE(counter->enemyCheck);
    EXPECT_FALSE(Won());
    EXPECT_EQ(Completions(), 0u);
}

}  // namespace
}  // namespace sniper::test
