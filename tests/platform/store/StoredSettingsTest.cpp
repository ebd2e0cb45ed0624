// What the game can rely on when it reads and writes stored settings, in memory and on file.

#include "platform/store/StoredSettings.h"
#include "support/ScratchDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace sniper {
namespace {

using ::testing::HasSubstr;
using Value = StoredSettings::Value;

// Runs each semantic test on an in-memory store and on a file store.
class StoreSemantics : public ::testing::TestWithParam<bool> {
protected:
    // Only the file store gets a report function; the in-memory one is made without any, so its
    // list of reports stays empty.
    void SetUp() override {
        store_ = GetParam() ? StoredSettings::OpenFile(dir_ / "settings.db", Collect())
                            : StoredSettings::InMemory();
    }
    // These tests use stores that open and commit normally, so a single report fails them. front()
    // is reached only when the check fails, which means the list has an entry.
    void TearDown() override { EXPECT_TRUE(reports_.empty()) << reports_.front(); }

    // The returned function keeps a pointer to the fixture, so it must not be called after the
    // fixture is gone.
    StoredSettings::ReportFn Collect() {
        return [this](const std::string& m) { reports_.push_back(m); };
    }

    // The order matters: members are destroyed from last to first, so store_ closes while reports_
    // can still take a message and the directory still exists. A file store commits its pending
    // writes on closing and needs both.
    test::ScratchDir dir_;
    std::vector<std::string> reports_;
    std::unique_ptr<StoredSettings> store_;
};

INSTANTIATE_TEST_SUITE_P(Store, StoreSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_P(StoreSemantics, AbsentKeysReadAsZeroOrTheReadersDefault) {
    EXPECT_EQ(store_->GetInt("GameStates"), 0);
    EXPECT_EQ(store_->GetFloat("sensitiveSlider"), 0.0f);
    EXPECT_EQ(store_->GetString("GameStartTime"), "");
    EXPECT_EQ(store_->GetInt("isResession", 7), 7);
    EXPECT_EQ(store_->GetFloat("sensitiveSlider", 0.75f), 0.75f);
    EXPECT_EQ(store_->GetString("GameStartTime", "never"), "never");
    EXPECT_FALSE(store_->HasKey("GameStates"));
    EXPECT_TRUE(store_->List().empty());
}

// Each key has one value of one type. A read as another type is never converted: with the int 1
// stored, GetFloat gives the caller's 0.5f and not 1.0f. A write of another type replaces the old
// value, so the int is gone once the float is set.
TEST_P(StoreSemantics, AKeyHoldsTheTypeOfItsLastWriteAndReadsAsOtherTypesGiveTheDefault) {
    store_->SetInt("music", 1);
    EXPECT_EQ(store_->GetInt("music"), 1);
    EXPECT_EQ(store_->GetFloat("music", 0.5f), 0.5f);
    EXPECT_EQ(store_->GetString("music", "x"), "x");

    store_->SetFloat("music", 0.25f);
    EXPECT_EQ(store_->GetFloat("music"), 0.25f);
    EXPECT_EQ(store_->GetInt("music", -1), -1);

    store_->SetString("music", "loud");
    EXPECT_EQ(store_->GetString("music"), "loud");
    // Without a default from the caller, the mismatch gives the type's zero, just as an absent key
    // does.
    EXPECT_EQ(store_->GetFloat("music"), 0.0f);
    EXPECT_TRUE(store_->HasKey("music"));
}

TEST_P(StoreSemantics, KeysAreCaseSensitive) {
    store_->SetInt("Level", 3);
    store_->SetInt("Rifle Idle", 1);
    EXPECT_EQ(store_->GetInt("level", -1), -1);
    EXPECT_FALSE(store_->HasKey("LEVEL"));
    // Spaces are part of the key and are not turned into underscores.
    EXPECT_FALSE(store_->HasKey("Rifle_Idle"));
    store_->SetInt("level", 9);
    EXPECT_EQ(store_->GetInt("Level"), 3);
    EXPECT_EQ(store_->GetInt("level"), 9);
}

// The index is written without padding, so 15 gives "gun15" and "gun015" stays a different key.
TEST_P(StoreSemantics, ComposedKeysAreThePrefixFollowedByTheDecimalIndex) {
    EXPECT_EQ(ComposedKey("gun", 7), "gun7");
    EXPECT_EQ(ComposedKey("gun", 0), "gun0");
    EXPECT_EQ(ComposedKey("upgrade_value", 27), "upgrade_value27");
    EXPECT_EQ(ComposedKey("dailyRewardClaimed", 1), "dailyRewardClaimed1");
    store_->SetInt(ComposedKey("gun", 15), 1);
    EXPECT_EQ(store_->GetInt("gun15"), 1);
    EXPECT_FALSE(store_->HasKey("gun015"));
}

// Five writes leave four entries because the second write to "b" replaces the first. The order is
// by character code: "B" comes before "a", since capitals have lower codes, and "a" before "a1",
// since a prefix sorts first.
TEST_P(StoreSemantics, ListHoldsEveryKeyWithItsValueSortedByKey) {
    store_->SetInt("b", 1);
    store_->SetString("B", "x");
    store_->SetFloat("a1", 2.5f);
    store_->SetInt("a", 4);
    store_->SetInt("b", 5);
    const auto list = store_->List();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].key, "B");
    EXPECT_EQ(list[0].value, Value(std::string("x")));
    EXPECT_EQ(list[1].key, "a");
    EXPECT_EQ(list[2].key, "a1");
    // Comparing whole Values checks the stored type too: a float 2.5 would not equal a string that
    // reads "2.5".
    EXPECT_EQ(list[2].value, Value(2.5f));
    EXPECT_EQ(list[3].key, "b");
    EXPECT_EQ(list[3].value, Value(5));
}

// The count is of distinct keys, not of calls: two writes to bc_coins and one to sound make 2. A
// commit takes it back to 0, and with nothing pending it still succeeds.
TEST_P(StoreSemantics, PendingWritesCountKeysWrittenSinceTheLastCommit) {
    EXPECT_EQ(store_->PendingWrites(), 0u);
    EXPECT_TRUE(store_->Commit());  // nothing to do
    store_->SetInt("bc_coins", 10);
    store_->SetInt("bc_coins", 20);
    store_->SetFloat("sound", 1.0f);
    EXPECT_EQ(store_->PendingWrites(), 2u);
    EXPECT_EQ(store_->GetInt("bc_coins"), 20);  // visible before the commit
    EXPECT_TRUE(store_->Commit());
    EXPECT_EQ(store_->PendingWrites(), 0u);
    EXPECT_EQ(store_->GetInt("bc_coins"), 20);
}

// Writing the same value again is still a write, so gun = 3 is seen twice. The observer may read
// the store while it is being called.
TEST_P(StoreSemantics, TheWriteObserverSeesEveryWriteAfterItIsStored) {
    std::vector<std::pair<std::string, Value>> seen;
    store_->SetWriteObserver([&](const std::string& key, const Value& value) {
        seen.emplace_back(key, value);
        EXPECT_TRUE(store_->HasKey(key));  // already stored when observed
    });
    store_->SetInt("gun", 3);
    store_->SetInt("gun", 3);
    store_->SetFloat("music", 0.5f);
    store_->SetString("GameStartTime", "2024-01-02 03:04:05");
    const std::vector<std::pair<std::string, Value>> expected = {
        {"gun", 3}, {"gun", 3}, {"music", 0.5f}, {"GameStartTime", std::string("2024-01-02 03:04:05")}};
    EXPECT_EQ(seen, expected);
}

// ---- on file ----

struct Report {
    std::vector<std::string> messages;
    // The function points at this object, so a test declares its Report before the store that uses
    // it; the store then goes first, and its last messages still have a place to land.
    StoredSettings::ReportFn Fn() {
        return [this](const std::string& m) { messages.push_back(m); };
    }
};

TEST(StoreFile, ValuesOfEveryKindSurviveReopeningExactly) {
    test::ScratchDir dir;
    // The length is given because a string built from the plain literal would end at the zero
    // byte.
    const std::string nul("a\0b", 3);
    // Used both as key and as value. Put into an SQL statement as it stands, its quote would end
    // the literal, so it must come back as ordinary text.
    const std::string hostile = "'); DROP TABLE settings; --";
    const std::vector<StoredSettings::Entry> entries = {
        {"int_min", std::numeric_limits<int>::min()},
        {"int_max", std::numeric_limits<int>::max()},
        {"float_max", std::numeric_limits<float>::max()},
        {"float_tiny", std::numeric_limits<float>::denorm_min()},
        {"float_tenth", 0.1f},
        {"float_neg_zero", -0.0f},
        {"float_inf", -std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"nul", nul},
        {"text", std::string("tab\tnew\nline \"quoted\" \xC3\xA9\xE2\x82\xAC")},
        {hostile, hostile},
        {"", std::string("empty key")},
    };
    {
        auto store = StoredSettings::OpenFile(dir / "settings.db");
        for (const auto& e : entries) {
            // An entry holds one type, so exactly one of the three pointers is set and the value
            // goes through the setter of its own type.
            if (auto* i = std::get_if<int>(&e.value)) store->SetInt(e.key, *i);
            if (auto* f = std::get_if<float>(&e.value)) store->SetFloat(e.key, *f);
            if (auto* s = std::get_if<std::string>(&e.value)) store->SetString(e.key, *s);
        }
        // NaN is not equal to itself, so the comparison used for the entries would fail on it; it
        // is written apart and checked with isnan.
        store->SetFloat("float_nan", std::nanf(""));
        ASSERT_TRUE(store->Commit());
    }
    Report report;
    auto store = StoredSettings::OpenFile(dir / "settings.db", report.Fn());
    EXPECT_TRUE(report.messages.empty());
    for (const auto& e : entries) {
        ASSERT_TRUE(store->HasKey(e.key)) << e.key;
        const auto list = store->List();
        // The HasKey assertion above makes sure the search finds an entry before it is
        // dereferenced.
        const auto it = std::find_if(list.begin(), list.end(), [&](auto& x) { return x.key == e.key; });
        EXPECT_EQ(it->value, e.value) << e.key;
    }
    // The default of 1.0f is not NaN, so a lost or refused value cannot pass as a kept one.
    EXPECT_TRUE(std::isnan(store->GetFloat("float_nan", 1.0f)));
}

TEST(StoreFile, WritesReachTheFileOnlyAtCommitAndAllTogether) {
    test::ScratchDir dir;
    auto writer = StoredSettings::OpenFile(dir / "settings.db");
    writer->SetInt("level_complete", 4);
    writer->SetInt("bc_coins", 250);
    // A second store on the same file stands in for another reader. It closes again at the end of
    // the statement, while the writer still holds both keys as pending.
    EXPECT_FALSE(StoredSettings::OpenFile(dir / "settings.db")->HasKey("level_complete"));
    ASSERT_TRUE(writer->Commit());
    auto reader = StoredSettings::OpenFile(dir / "settings.db");
    EXPECT_EQ(reader->GetInt("level_complete"), 4);
    EXPECT_EQ(reader->GetInt("bc_coins"), 250);
}

TEST(StoreFile, ACommitWithNothingPendingLeavesTheFileAlone) {
    test::ScratchDir dir;
    auto store = StoredSettings::OpenFile(dir / "settings.db");
    store->SetInt("gun", 1);
    ASSERT_TRUE(store->Commit());
    // SQLite's write-ahead log is there while the store is open and holds the commit just made.
    // Another write appended to it would make it grow, so an equal size shows that the second
    // commit wrote nothing.
    const auto wal = dir / "settings.db-wal";
    const auto size = std::filesystem::file_size(wal);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(std::filesystem::file_size(wal), size);
}

TEST(StoreFile, ClosingTheStoreCommitsWhatIsPending) {
    test::ScratchDir dir;
    // The temporary store is destroyed at the end of the statement, and closing it does the
    // commit.
    StoredSettings::OpenFile(dir / "settings.db")->SetString("GameStartTime", "now");
    EXPECT_EQ(StoredSettings::OpenFile(dir / "settings.db")->GetString("GameStartTime"), "now");
}

TEST(StoreFile, MissingParentDirectoriesAreCreated) {
    test::ScratchDir dir;
    const auto file = dir / "a/b/c/settings.db";
    StoredSettings::OpenFile(file)->SetInt("OneTimeWork", 1);
    EXPECT_EQ(StoredSettings::OpenFile(file)->GetInt("OneTimeWork"), 1);
    // File() gives back the path as it was passed in; a store in memory has an empty one.
    EXPECT_EQ(StoredSettings::OpenFile(file)->File(), file);
    EXPECT_TRUE(StoredSettings::InMemory()->File().empty());
}

// Another process holding the write lock (as `sniper prefs set` briefly does) makes the
// commit fail; the writes wait for the next one.
TEST(StoreFile, AFailedCommitIsReportedOnceAndItsWritesGoOutWithTheNextCommit) {
    test::ScratchDir dir;
    const auto file = dir / "settings.db";
    Report report;
    auto store = StoredSettings::OpenFile(file, report.Fn());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. It comes
    // after the store is open, so only the commits meet the lock.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("bc_coins", 500);
    EXPECT_FALSE(store->Commit());
    store->SetInt("kc_coins", 15);
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(store->PendingWrites(), 2u);
    // Two commits failed, but only the first was reported, so a game that commits often does not
    // repeat the message. Both keys stay pending, the one from before the first failure and the
    // one written after it.
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_THAT(report.messages[0], HasSubstr("commit failed"));

    // The lock has to go before the next commit, which then writes both keys and adds one more
    // message, making 2.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->PendingWrites(), 0u);
    EXPECT_EQ(report.messages.size(), 2u);  // writing works again
    store.reset();
    auto reopened = StoredSettings::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("bc_coins"), 500);
    EXPECT_EQ(reopened->GetInt("kc_coins"), 15);
}

// A plain file sits where the parent directory should be, so the directory cannot be created. The
// store still opens, takes writes in memory and keeps them pending while each commit fails.
TEST(StoreFile, AStoreWhoseDirectoryCannotBeMadeKeepsPlayingInMemoryAndRetriesTheFile) {
    test::ScratchDir dir;
    const auto blocker = dir / "data";
    std::ofstream(blocker) << "a file where the directory should be";
    const auto file = blocker / "settings.db";
    Report report;
    auto store = StoredSettings::OpenFile(file, report.Fn());
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_THAT(report.messages[0], HasSubstr("cannot be opened"));

    store->SetInt("gun", 2);
    EXPECT_EQ(store->GetInt("gun"), 2);
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(store->PendingWrites(), 1u);

    // With the blocker gone, the next commit makes the directory and the file and writes the
    // pending key; the store need not be opened again by the caller.
    std::filesystem::remove(blocker);
    EXPECT_TRUE(store->Commit());
    store.reset();
    EXPECT_EQ(StoredSettings::OpenFile(file)->GetInt("gun"), 2);
}

}  // namespace
}  // namespace sniper
