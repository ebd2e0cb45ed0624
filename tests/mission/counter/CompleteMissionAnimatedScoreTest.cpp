// The complete panel's reward: tables by mode, the rows, the bank.
#include <climits>
#include <string>

#include "core/Saturating.h"

#include "core/StoredKeys.h"
#include "mission/CompleteMissionAnimatedScore.h"
#include "platform/store/StoredSettings.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// Checks how the complete panel works out a mission's reward, fills its rows and pays the coins
// into the store. The table tests use a bare component, while the panel tests load this small
// scene and let it run one frame, in which it reads the stored state and pays. That is why a test
// has to write the store, and load the GameStat if it needs one, before calling Open. The last
// tests cover the limits of the int range and the timing of the rows.
constexpr const char* kPanel = R"(
name: CompletePanel
components:
  - CompleteMissionAnimatedScore:
      MissionRewardText: Mission/Value
      EnemiesKilledReward: Body/Value
      HeadshotText: Head/Value
      TotalText: Total/Value
      doubleRewardCashText: Offer
children:
  - name: Mission
    active: false
    children: [ {name: Value, components: [ {Text: {}} ]} ]
  - name: Body
    active: false
    children: [ {name: Value, components: [ {Text: {}} ]} ]
  - name: Head
    active: false
    children: [ {name: Value, components: [ {Text: {}} ]} ]
  - name: Total
    active: false
    children: [ {name: Value, components: [ {Text: {}} ]} ]
  - name: Offer
    components: [ {Text: {}} ]
)";

// Strict growth means that two equal neighbours fail as well. A wrong size ends the test before
// the values are compared.
TEST(RewardTables, EveryModesTableCoversItsMissionsAndGrows) {
    CompleteMissionAnimatedScore score;
    struct Table {
        const std::vector<int>& values;
        std::size_t missions;
    } tables[] = {{score.LevelRewards_campaign, 35}, {score.LevelRewards_arcade, 14}, {score.LevelRewards_brave, 7}};
    for (const Table& t : tables) {
        ASSERT_EQ(t.values.size(), t.missions);
        for (std::size_t i = 1; i < t.values.size(); ++i) EXPECT_GT(t.values[i], t.values[i - 1]);
    }
}

// Small tables replace the built-in ones, so the expected numbers do not depend on the game's
// balancing. Indexes start at 0: with six campaign entries, index 5 is the last and pays 700, or
// 350 on a replay, while index 6 is already outside.
TEST(RewardTables, TheRewardDependsOnModeIndexAndWhetherItIsTheFirstWin) {
    CompleteMissionAnimatedScore score;
    score.LevelRewards_campaign = {100, 200, 300, 400, 500, 700};
    score.LevelRewards_arcade = {150, 251};
    score.LevelRewards_brave = {999};
    struct Case {
        int mode, index;
        bool first;
        int reward;
    } cases[] = {
        {0, 5, true, 700}, {0, 5, false, 350}, {0, 0, true, 100},
        {1, 1, true, 251}, {1, 1, false, 125},  // a replay pays half, rounded down
        {2, 0, true, 999}, {2, 0, false, 499},
        {3, 0, true, 0},                        // zombie mode pays through its own results
        {0, 6, true, 0}, {1, -1, true, 0},      // outside the table: nothing, never a crash
    };
    for (const Case& c : cases) {
        // The cases share one assertion, so the trace is what names the failing mode and index.
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " index " + std::to_string(c.index));
        EXPECT_EQ(score.MissionReward(c.mode, c.index, c.first), c.reward);
    }
}

class CompletePanelTest : public GameFixture {
protected:
    // The payment happens during this frame, so values stored after Open come too late to affect
    // it.
    CompleteMissionAnimatedScore* Open() {
        GameObject* panel = Load(kPanel);
        auto* s = panel->GetComponent<CompleteMissionAnimatedScore>();
        Frames(1);  // the panel first runs
        return s;
    }
    // Reads the text whether or not the row is visible; the texts are filled in before the rows
    // appear.
    std::string Row(const char* row) {
        return Find(std::string("CompletePanel/") + row + "/Value")->GetComponent<Text>()->text();
    }
    bool Shown(const char* row) { return Find(std::string("CompletePanel/") + row)->activeSelf(); }
    StoredSettings& store() { return engine.store(); }
};

// The bonuses are 40 + 60 = 100 on top of the table value, and the offer shows twice that total.
// The bank's earlier 1000 coins are kept, and GameStates moves from 4 to 5.
TEST_F(CompletePanelTest, AFirstWinPaysTheTableRewardPlusTheShotBonusesOnce) {
    Load("name: Referee\ncomponents: [ {GameStat: {playingLevelFirstTime: true}} ]\n");
    store().SetInt(keys::GameStates, 4);
    store().SetInt(keys::level_num, 5);
    store().SetInt(keys::body_shot_score, 40);
    store().SetInt(keys::head_shot_score, 60);
    store().SetInt(keys::bc_coins, 1000);
    CompleteMissionAnimatedScore* s = Open();
    const int mission = s->LevelRewards_campaign[5];
    EXPECT_EQ(s->Reward1, mission);
    EXPECT_EQ(s->TotalReward, mission + 100);
    EXPECT_EQ(Row("Mission"), std::to_string(mission));
    EXPECT_EQ(Row("Body"), "40");
    EXPECT_EQ(Row("Head"), "60");
    EXPECT_EQ(Row("Total"), std::to_string(mission + 100));
    EXPECT_EQ(Find("CompletePanel/Offer")->GetComponent<Text>()->text(),
              "WATCH AD TO GET " + std::to_string(2 * (mission + 100)) + " COINS");
    EXPECT_EQ(store().GetInt(keys::bc_coins), 1000 + mission + 100);
    EXPECT_EQ(store().GetInt(keys::GameStates), 5);

    // Hiding and showing the panel again does not pay again.
    s->gameObject()->SetActive(false);
    // Reactivating could start the payment again, and the following second gives a delayed one
    // time to show.
    s->gameObject()->SetActive(true);
    Advance(1.0f);
    EXPECT_EQ(store().GetInt(keys::bc_coins), 1000 + mission + 100);
    EXPECT_EQ(store().GetInt(keys::GameStates), 5);
}

// No shot scores or coins are stored, so the bank ends up holding exactly the halved reward.
TEST_F(CompletePanelTest, AReplayPaysHalfTheMissionReward) {
    Load("name: Referee\ncomponents: [ {GameStat: {playingLevelFirstTime: false}} ]\n");
    store().SetInt(keys::GameStates, 2);
    store().SetInt(keys::level_num, 5);
    CompleteMissionAnimatedScore* s = Open();
    EXPECT_EQ(s->Reward1, s->LevelRewards_campaign[5] / 2);
    EXPECT_EQ(store().GetInt(keys::bc_coins), s->LevelRewards_campaign[5] / 2);
}

// With GameStates at 0 neither a GameStat nor a level number is set up, and the reward is still
// 1000; the shot bonus of 10 is added as usual.
TEST_F(CompletePanelTest, TheTutorialPaysAFixedThousand) {
    store().SetInt(keys::GameStates, 0);
    store().SetInt(keys::body_shot_score, 10);
    CompleteMissionAnimatedScore* s = Open();
    EXPECT_EQ(s->Reward1, 1000);
    EXPECT_EQ(s->TotalReward, 1010);
    EXPECT_EQ(store().GetInt(keys::bc_coins), 1010);
    EXPECT_EQ(store().GetInt(keys::GameStates), 0);  // the tutorial's Next moves it on
}

// Stored ints are 32-bit: a balance or counter at the top stays at the top.
TEST_F(CompletePanelTest, CoinsAndTheGameCounterAtTheTopStayThereInsteadOfWrapping) {
    Load("name: Referee\ncomponents: [ {GameStat: {playingLevelFirstTime: true}} ]\n");
    store().SetInt(keys::GameStates, INT_MAX);
    store().SetInt(keys::level_num, 5);
    // With the 60 for head shots this sum alone passes INT_MAX, so the total is capped before the
    // mission reward matters. Doubling it for the offer has to be capped as well.
    store().SetInt(keys::body_shot_score, INT_MAX - 5);
    store().SetInt(keys::head_shot_score, 60);
    // Just 47 below INT_MAX, so nearly any payment would wrap to a negative balance.
    store().SetInt(keys::bc_coins, 2147483600);
    CompleteMissionAnimatedScore* s = Open();
    EXPECT_EQ(s->TotalReward, INT_MAX);
    EXPECT_EQ(Find("CompletePanel/Offer")->GetComponent<Text>()->text(),
              "WATCH AD TO GET " + std::to_string(INT_MAX) + " COINS");
    EXPECT_EQ(store().GetInt(keys::bc_coins), INT_MAX);
    EXPECT_EQ(store().GetInt(keys::GameStates), INT_MAX);
}

// INT_MAX / 2 + 1 is 1073741824, and twice that is one more than INT_MAX, the smallest overflow by
// doubling. The sums -5 + 3 and 2 * 1010 make sure that results inside the range are left exact.
TEST(Saturating, SumsAndProductsStopAtTheEndsOfTheIntRange) {
    EXPECT_EQ(SaturatingAdd(2147483600, 1000), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(-5, 3), -2);
    EXPECT_EQ(SaturatingMul(2, INT_MAX / 2 + 1), INT_MAX);
    EXPECT_EQ(SaturatingMul(-2, INT_MAX), INT_MIN);
    EXPECT_EQ(SaturatingMul(2, 1010), 2020);
}

// Animation1 is called by hand in place of the animation and shows Body at once. Head is still
// hidden at 0.45 seconds and visible at 0.55; Total is hidden then and visible at 1.05.
TEST_F(CompletePanelTest, TheRowsComeInTurnHalfASecondApart) {
    CompleteMissionAnimatedScore* s = Open();
    EXPECT_TRUE(Shown("Mission"));
    EXPECT_FALSE(Shown("Body"));
    s->Animation1();  // the panel's animation event
    EXPECT_TRUE(Shown("Body"));
    EXPECT_FALSE(Shown("Head"));
    Advance(0.45f);
    EXPECT_FALSE(Shown("Head"));
    Advance(0.1f);
    EXPECT_TRUE(Shown("Head"));
    EXPECT_FALSE(Shown("Total"));
    Advance(0.5f);
    EXPECT_TRUE(Shown("Total"));
    EXPECT_EQ(CompleteMissionAnimatedScore::instance.get(), s);
}

}  // namespace
}  // namespace sniper::test
