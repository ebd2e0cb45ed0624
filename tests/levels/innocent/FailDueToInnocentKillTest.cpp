// Killing an innocent loses the mission: the referee fails it, the HUD shows the reason,
// loses its second top-level object and plays the killed-an-innocent sound 1.7 s later.

#include <string>

#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "analytics/AnalyticScript.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "levels/FailDueToInnocentKill.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// The mission: the referee and an innocent bystander.
const char* kMission = R"Y(
name: Mission
children:
  - name: Referee
    components:
      - GameStat: {}
  - name: Innocent
    components:
      - DamageManager: {}
      - FailDueToInnocentKill: {}
)Y";

// The HUD, a top-level object as in the mission scenes, with what a failure touches; its
// second child is the scope overlay.
const char* kHud = R"Y(
name: HUD
components:
  - UIManager:
      failReason: "HUD/FailPanel/Reason#Text"
      failPanel: HUD/FailPanel
      completePanel: HUD/CompletePanel
      controllerPanel: HUD/Controller
      killedInocentSound: "HUD/Sounds/KilledInocent#AudioSource"
children:
  - name: Sounds
    children:
      - name: KilledInocent
        components:
          - AudioSource: { clip: fail, playOnAwake: false }
  - name: Scope
  - name: Controller
  - name: FailPanel
    active: false
    children:
      - name: Reason
        components:
          - Text: {}
  - name: CompletePanel
    active: false
)Y";

// Loads the mission and then the HUD, lets a frame pass and keeps pointers to the innocent's
// health and its watch. The tests hurt the innocent, advance the clock and read the outcome from
// the trace, the two singletons and the HUD tree. The pointers don't own anything: they hold while
// Mission/Innocent exists.
class FailDueToInnocentKillTest : public GameFixture {
protected:
    void SetUp() override {
        // These values are static or stored outside the loaded objects, so they are set before
        // loading; a failure count left by another test would spoil the exact comparison with 1
        // below.
        mode_selection_script::game_mode_number = mode_selection_script::kCampaign;
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::GameStates, 4);
        AnalyticScript::totalNumberOfFailed = 0;
        ASSERT_TRUE(Load(kMission));
        ASSERT_TRUE(Load(kHud));
        Frames(1);
        ASSERT_TRUE(GameStat::instance);
        ASSERT_TRUE(UIManager::instance);
        innocent = Find("Mission/Innocent")->GetComponent<DamageManager>();
        watch = Find("Mission/Innocent")->GetComponent<FailDueToInnocentKill>();
    }
    // Counts trace entries instead of reading a flag, so a mission failed twice shows as 2.
    std::size_t Lost() const { return trace.Count("result", {{"value", "lost"}}); }
    std::size_t InnocentSounds() const { return trace.Count("sound", {{"clip", "fail"}}); }
    std::string Reason() { return Find("HUD/FailPanel/Reason")->GetComponent<Text>()->text(); }

    DamageManager* innocent = nullptr;
    FailDueToInnocentKill* watch = nullptr;
};

// A hit of 100 kills, and one frame is enough for the watch to notice. Its flag is true while
// armed and drops once the death has been handled.
TEST_F(FailDueToInnocentKillTest, KillingTheInnocentFailsTheMissionWithTheDefaultReason) {
    EXPECT_TRUE(watch->flag);
    innocent->ApplyDamage(100);
    Frames(1);
    EXPECT_EQ(Lost(), 1u);
    EXPECT_TRUE(GameStat::instance->flag_fail);
    EXPECT_TRUE(UIManager::instance->isFailed);
    EXPECT_EQ(Reason(), UIManager::kDefaultFailReason);
    // Sounds is the HUD's first child and Scope its second, so this pair pins down which one is
    // switched off. Innocent is also a second child, of Mission, and must stay active.
    EXPECT_FALSE(Find("HUD/Scope")->activeSelf());
    EXPECT_TRUE(Find("HUD/Sounds")->activeSelf());
    EXPECT_TRUE(Find("Mission/Innocent")->activeSelf());
    EXPECT_FALSE(watch->flag);
}

TEST_F(FailDueToInnocentKillTest, TheKilledAnInnocentSoundPlaysOneSecondSevenLater) {
    innocent->ApplyDamage(100);
    Frames(1);
    // The two steps bracket the delay: silence at 1.6 s, one sound by 1.8 s.
    Advance(1.6f);
    EXPECT_EQ(InnocentSounds(), 0u);
    Advance(0.2f);
    EXPECT_EQ(InnocentSounds(), 1u);
}

TEST_F(FailDueToInnocentKillTest, TheMissionsOwnReasonShowsWhenItHasOne) {
    // The level data joins the world before the death, with a frame in between, so its text is
    // there when the failure looks for a reason.
    ASSERT_TRUE(Load("name: Data\ncomponents:\n  - LevelData: { failReasonStatement: \"YOU SHOT THE WITNESS.\" }\n"));
    Frames(1);
    innocent->ApplyDamage(100);
    Frames(1);
    EXPECT_EQ(Reason(), "YOU SHOT THE WITNESS.");
}

TEST_F(FailDueToInnocentKillTest, ItFailsOnceHoweverLongTheBodyLies) {
    innocent->ApplyDamage(100);
    Advance(1.0f);
    // A second failure here would play its sound at about 1.0 + 1.7 = 2.7 s, well inside the 4 s
    // covered.
    innocent->hp = -50;  // a script may push a dead actor further down
    Advance(3.0f);
    EXPECT_EQ(AnalyticScript::totalNumberOfFailed, 1);
    EXPECT_EQ(InnocentSounds(), 1u);
}

TEST_F(FailDueToInnocentKillTest, AWinAfterTheFailureIsBlocked) {
    innocent->ApplyDamage(100);
    Frames(1);
    GameStat::instance->CompleteFun();
    // Two seconds leave room for a delayed win to show itself, so the checks cover more than the
    // moment of the call.
    Advance(2.0f);
    EXPECT_FALSE(GameStat::instance->isLevelWin);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 0u);
    EXPECT_FALSE(Find("HUD/CompletePanel")->activeSelf());
}

TEST_F(FailDueToInnocentKillTest, AWoundedInnocentFailsNothing) {
    // A hit of 40 leaves him alive, so the watch stays armed.
    innocent->ApplyDamage(40);
    Advance(2.0f);
    EXPECT_EQ(Lost(), 0u);
    EXPECT_TRUE(watch->flag);
}

TEST_F(FailDueToInnocentKillTest, AnInnocentTurnedTargetMayBeKilled) {
    watch->SetEnabled(false);  // what a level script does when the innocent shows his gun
    innocent->ApplyDamage(100);
    Advance(2.0f);
    EXPECT_EQ(Lost(), 0u);
    EXPECT_FALSE(GameStat::instance->flag_fail);
}

// The watch sits on Body while the health is on its parent, so the lookup has to climb. The
// fixture's own innocent is unhurt, which leaves the bystander as the source of the single loss.
TEST_F(FailDueToInnocentKillTest, TheWatchFindsTheHealthOfTheActorItSitsUnder) {
    GameObject* actor = Load(
        "name: Bystander\ncomponents:\n  - DamageManager: {}\n"
        "children:\n  - name: Body\n    components:\n      - FailDueToInnocentKill: {}\n");
    Frames(1);
    actor->GetComponent<DamageManager>()->ApplyDamage(100);
    Frames(1);
    EXPECT_EQ(Lost(), 1u);
}

TEST_F(FailDueToInnocentKillTest, WithoutTheRefereeOrHudTheDeathFailsNothingAndNothingBreaks) {
    Destroy(Find("Mission/Referee"));
    Destroy(Find("HUD"));
    // Destroyed objects go at the end of the frame, so one must pass before the death. The watch
    // still disarms with nobody left to tell.
    Frames(1);
    innocent->ApplyDamage(100);
    Advance(2.0f);
    EXPECT_EQ(Lost(), 0u);
    EXPECT_FALSE(watch->flag);
}

}  // namespace
}  // namespace sniper::test
