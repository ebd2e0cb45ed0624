/*
 * Checks the rules for stored progress: how keys are composed, when a finished mission moves a
 * mode on, how values past the end are pulled back, and which defaults a first run writes. The
 * tests put values in the store, call one progress function, then read the store again. Where it
 * matters that nothing was written, they also read the traced writes, after running a frame. The
 * last tests cover the text form of the start time, which must survive a round trip and reject
 * anything that is not a full date and time.
 */
#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "core/GameProgress.h"
#include "core/GameStartTime.h"
#include "core/StoredKeys.h"

namespace sniper::test {
namespace {

TEST(StoredKeysTest, ComposedKeysAreThePrefixFollowedByTheIndex) {
    EXPECT_EQ(keys::Composed(keys::gun, 7), "gun7");
    EXPECT_EQ(keys::Composed(keys::gun, 27), "gun27");
    EXPECT_EQ(keys::Composed(keys::bullet, 0), "bullet0");
    EXPECT_EQ(keys::Composed(keys::upgrade_value, 12), "upgrade_value12");
    EXPECT_EQ(keys::Composed(keys::dailyRewardClaimed, 7), "dailyRewardClaimed7");
}

// A mode without progress gives a null key, both for zombie mode (3) and for an unknown number
// (7). Callers must test for null before using the key with the store.
TEST(StoredKeysTest, EachModeHasItsSelectionKeyAndOnlyNumberedModesAProgressKey) {
    EXPECT_STREQ(keys::SelectedKey(0), "level_num");
    EXPECT_STREQ(keys::SelectedKey(1), "level_num_arcade");
    EXPECT_STREQ(keys::SelectedKey(2), "level_num_brave");
    EXPECT_STREQ(keys::SelectedKey(3), "level_num_zombie");
    EXPECT_STREQ(keys::ProgressKey(0), "level_complete");
    EXPECT_STREQ(keys::ProgressKey(1), "level_complete_arcade");
    EXPECT_STREQ(keys::ProgressKey(2), "level_complete_brave");
    EXPECT_EQ(keys::ProgressKey(3), nullptr);
    EXPECT_EQ(keys::ProgressKey(7), nullptr);
}

using GameProgressTest = SpineFixture;

// A case where expected equals progress is one where nothing may move, and the test derives the
// expected return value from that.
struct AdvanceCase {
    int mode;
    int selected;
    int progress;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, instead
// of dumping the bytes of the struct.
void PrintTo(const AdvanceCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " selected " << c.selected << " progress " << c.progress;
}

// The fixture base already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ProgressAdvanceTest : public SpineFixture, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(ProgressAdvanceTest, OnlyTheNewestMissionMovesProgressOn) {
    const AdvanceCase c = GetParam();
    Prefs().SetInt(keys::SelectedKey(c.mode), c.selected);
    // Mode 3 has a selection key but no progress key, so the null check has to come before the
    // store is touched.
    if (keys::ProgressKey(c.mode)) Prefs().SetInt(keys::ProgressKey(c.mode), c.progress);

    // The return value must say whether progress moved: selected 7 with progress 7 gives 8 and
    // true, selected 3 with progress 7 leaves 7 and gives false.
    EXPECT_EQ(progress::AdvanceModeProgress(c.mode), c.expected != c.progress);
    if (keys::ProgressKey(c.mode)) {
        EXPECT_EQ(Prefs().GetInt(keys::ProgressKey(c.mode)), c.expected);
    }
    // The other modes' progress never moves.
    for (int other = 0; other < 3; ++other) {
        if (other != c.mode) {
            EXPECT_EQ(Prefs().GetInt(keys::ProgressKey(other)), 0);
        }
    }
}

// The arcade case with selection 9 and progress 6 shows that the selection must equal the
// progress; being greater is not enough.
INSTANTIATE_TEST_SUITE_P(Modes, ProgressAdvanceTest,
                         ::testing::Values(AdvanceCase{0, 7, 7, 8},    // newest campaign mission
                                           AdvanceCase{0, 3, 7, 7},    // an earlier one replayed
                                           AdvanceCase{0, 0, 0, 1},    // the first mission
                                           AdvanceCase{1, 6, 6, 7},    // arcade
                                           AdvanceCase{1, 9, 6, 6},    // a selection past progress
                                           AdvanceCase{2, 4, 4, 5},    // brave heart
                                           AdvanceCase{3, 0, 0, 0}));  // zombie has no progress

// The frame runs before the trace is read, so that a write which shows up only with the frame is
// still caught.
TEST_F(GameProgressTest, ZombieModeWritesNothing) {
    EXPECT_FALSE(progress::AdvanceModeProgress(3));
    Frames(1);
    EXPECT_TRUE(WrittenKeys().empty());
}

// The key is stored as plain text, so the cases pin the literal store names as well as the limits.
struct ClampCase {
    const char* key;
    int stored;
    int expected;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.key << " = " << c.stored; }

class ProgressClampTest : public SpineFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ProgressClampTest, LevelSelectionKeepsProgressInsideTheMissions) {
    const ClampCase c = GetParam();
    Prefs().SetInt(c.key, c.stored);
    // The test's own write has to be traced and then cleared, or it would be counted among the
    // writes of the clamp.
    Frames(1);
    trace.Clear();

    // The argument is the campaign's mission count, so the last valid campaign index is 34 and
    // both 35 and 40 become 34. Arcade and brave keep their own limits, 13 and 6, whatever is
    // passed here.
    progress::ClampModeProgress(35);
    Frames(1);

    EXPECT_EQ(Prefs().GetInt(c.key), c.expected);
    // In-range values are left alone: nothing is written for them.
    EXPECT_EQ(WrittenKeys().size(), c.stored == c.expected ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, ProgressClampTest,
                         ::testing::Values(ClampCase{"level_complete", 35, 34}, ClampCase{"level_complete", 40, 34},
                                           ClampCase{"level_complete", 34, 34}, ClampCase{"level_complete", 0, 0},
                                           ClampCase{"level_complete_arcade", 14, 13},
                                           ClampCase{"level_complete_arcade", 13, 13},
                                           ClampCase{"level_complete_brave", 7, 6},
                                           ClampCase{"level_complete_brave", 6, 6}));

// With a count of 0, a plain clamp to count - 1 would turn the stored 12 into -1 and lose the
// player's progress.
TEST_F(GameProgressTest, ASceneWithoutItsCampaignCountLeavesCampaignProgressAlone) {
    Prefs().SetInt(keys::level_complete, 12);
    progress::ClampModeProgress(0);
    EXPECT_EQ(Prefs().GetInt(keys::level_complete), 12);
}

// Unlike the level selection's clamp, which gives 34 for the same input, the briefing puts 35 to
// 39. The two functions are not interchangeable.
TEST_F(GameProgressTest, TheCampaignBriefingPutsProgressPastTheEndBackTo39) {
    Prefs().SetInt(keys::level_complete, 35);
    progress::ClampCampaignProgressForBriefing(35);
    EXPECT_EQ(Prefs().GetInt(keys::level_complete), 39);
    Prefs().SetInt(keys::level_complete, 20);
    progress::ClampCampaignProgressForBriefing(35);
    EXPECT_EQ(Prefs().GetInt(keys::level_complete), 20);
}

TEST_F(GameProgressTest, FirstRunDefaultsAreWrittenOnceInTheirOrder) {
    ASSERT_TRUE(progress::WriteFirstRunDefaults());
    Frames(1);
    // The order of the writes is part of the check. Guns 0 and 15 are given as owned; LMG is set
    // to 27, but no "gun27" is written.
    EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"OneTimeWork", "gun", "gun0", "gun15", "Sniper", "Assault",
                                                       "LMG", "bullet0", "level_num", "kc_coins"}));
    EXPECT_EQ(Prefs().GetInt("gun15"), 1);
    EXPECT_EQ(Prefs().GetInt(keys::Assault), 15);
    EXPECT_EQ(Prefs().GetInt(keys::LMG), 27);
    EXPECT_EQ(Prefs().GetInt(keys::kc_coins), 15);

    // Coins earned since then are kept.
    Prefs().SetInt(keys::kc_coins, 1015);
    trace.Clear();
    EXPECT_FALSE(progress::WriteFirstRunDefaults());
    EXPECT_EQ(Prefs().GetInt(keys::kc_coins), 1015);
    EXPECT_TRUE(WrittenKeys().empty());
}

TEST_F(GameProgressTest, SoundDefaultsOnlyWhileNotYetGiven) {
    ASSERT_TRUE(progress::WriteSoundDefaults());
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::music), 1.0f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::sound), 1.0f);
    EXPECT_EQ(Prefs().GetInt(keys::sounds_firsttime), 1);

    // A volume changed by the player stands in for later use: a second call must return false and
    // leave 0.5 alone.
    Prefs().SetFloat(keys::sound, 0.5f);
    EXPECT_FALSE(progress::WriteSoundDefaults());
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::sound), 0.5f);
}

TEST(GameStartTimeTest, TheWrittenTextReadsBackAsTheSameMoment) {
    // The text itself is not compared, only its length of 19 and the moment it parses back to, so
    // the test does not fix a time zone.
    const std::time_t when = 1700000000;
    const std::string text = starttime::Format(when);
    EXPECT_EQ(text.size(), 19u);
    EXPECT_EQ(starttime::Parse(text), when);
}

// Some of these have the right length of 19, such as the one with a leading plus or the one with a
// trailing space, so a length check alone does not reject them. Others have the right shape but
// name no real day or hour, such as 29 February 2023.
TEST(GameStartTimeTest, TextsThatAreNoDateDoNotParse) {
    for (const char* bad : {"", "yesterday", "2024-13-01 10:00:00", "2024-02-01", "2024-02-01 10:00:00 extra",
                            " 2024-02-01 10:00:00", "2024-2-1 10:00:00", "2024-02-01  10:00:00", "+024-02-01 10:00:00",
                            "2024-02-01 1:00:00 ", "2023-02-29 10:00:00", "2024-04-31 10:00:00", "2024-02-01 24:00:00"})
        EXPECT_FALSE(starttime::Parse(bad).has_value()) << bad;
    EXPECT_TRUE(starttime::Parse("2024-02-29 23:59:59").has_value()) << "a leap day is a date";
}

}  // namespace
}  // namespace sniper::test
