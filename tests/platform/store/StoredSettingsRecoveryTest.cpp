// Store files that cannot be read are kept aside under a new name, reported, and replaced
// by a fresh store; nothing is ever overwritten.

#include "platform/store/StoredSettings.h"
#include "support/ScratchDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace sniper {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Takes the bytes as they are, so two copies can be compared exactly. A file that cannot be opened
// also gives an empty string, so the tests compare with content that is not empty or check first
// that the file exists.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written before the path is opened again.
void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Creates the file if it is missing, as sqlite3_open does. A failed ASSERT leaves only this
// helper, not the test that called it.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A real store of many keys, closed cleanly so that everything is in the main file.
void MakeBigStore(const fs::path& file) {
    // Without a Commit here, the store writes its pending keys when it closes at the end of the
    // function. 500 values of 100 bytes make at least 50,000 bytes, so there are pages to cut off
    // or overwrite.
    auto store = StoredSettings::OpenFile(file);
    for (int i = 0; i < 500; ++i) store->SetString(ComposedKey("key", i), std::string(100, 'v'));
}

void MakeGarbage(const fs::path& file) { WriteAll(file, std::string(3000, '\x5a') + "not a store"); }

// A store whose first table page is overwritten: SQLite opens it, the check finds it.
void MakeDamagedStore(const fs::path& file) {
    MakeBigStore(file);
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    // With pages of 4096 bytes the write starts 100 bytes into the second page and ends before
    // 4196 + 3000 = 7196, still inside it. The first page, with the header and the schema, stays
    // whole.
    io.seekp(4096 + 100);
    io << std::string(3000, '\xff');
}

// make gets a path where nothing exists yet. name becomes part of the test's name, so it must be
// unique and free of spaces and punctuation.
struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;  // part of the report
};

class UnreadableStore : public ::testing::TestWithParam<BadFile> {};

INSTANTIATE_TEST_SUITE_P(
    Store, UnreadableStore,
    ::testing::Values(
        BadFile{"GarbageBytes", MakeGarbage, "not a database"},
        BadFile{"TruncatedDatabase",
                [](const fs::path& f) {
                    MakeBigStore(f);
                    fs::resize_file(f, fs::file_size(f) / 3);
                },
                "malformed"},
        BadFile{"DamagedPages", MakeDamagedStore, "damaged"},
        BadFile{"AnotherProgramsDatabase",
                [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER)"); },
                "another program"},
        BadFile{"ANewerLayout",
                [](const fs::path& f) {
                    MakeBigStore(f);
                    // Only the version number changes and the tables stay as they were, so the
                    // number alone must cause the refusal.
                    RunSql(f, "PRAGMA user_version = 2");
                },
                "layout version 2"},
        BadFile{"SettingsTableOfOtherColumns",
                [](const fs::path& f) {
                    // The version is set to 1 so that the columns, not the version, give the
                    // reason.
                    RunSql(f, "CREATE TABLE settings(key TEXT, value); PRAGMA user_version = 1");
                },
                "expected layout"},
        BadFile{"ADirectory", [](const fs::path& f) { fs::create_directory(f); }, "open"}),
    [](const auto& info) { return info.param.name; });

TEST_P(UnreadableStore, IsKeptAsideUnchangedReportedAndReplacedByAFreshStore) {
    test::ScratchDir dir;
    const auto file = dir / "settings.db";
    GetParam().make(file);
    const bool isFile = fs::is_regular_file(file);
    // A directory has no bytes to compare, but its move and its report are still checked.
    const std::string before = isFile ? ReadAll(file) : "";

    std::vector<std::string> reports;
    auto store = StoredSettings::OpenFile(file, [&](const std::string& m) { reports.push_back(m); });

    const auto aside = dir / "settings.db.unreadable-1";
    ASSERT_TRUE(fs::exists(aside));
    if (isFile) {
        EXPECT_EQ(ReadAll(aside), before);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr(aside.string()));
    EXPECT_THAT(reports[0], HasSubstr(GetParam().reason));
    EXPECT_TRUE(store->List().empty());

    store->SetInt("kc_coins", 15);
    EXPECT_TRUE(store->Commit());
    // Closed before the second open, so the value comes from the file and not from this store's
    // memory.
    store.reset();
    reports.clear();
    EXPECT_EQ(StoredSettings::OpenFile(file, [&](const std::string& m) { reports.push_back(m); })
                  ->GetInt("kc_coins"),
              15);
    EXPECT_TRUE(reports.empty());
}

// The -wal beside a damaged file may hold its latest commits: it goes along untouched.
TEST(StoreRecovery, TheNextUnreadableFileTakesTheFirstFreeNumberAndBringsItsCompanions) {
    for (const auto& make : {MakeGarbage, MakeDamagedStore}) {
        test::ScratchDir dir;
        const auto file = dir / "settings.db";
        WriteAll(dir / "settings.db.unreadable-1", "kept from before");
        // A companion alone is enough to block number 2, although no main file has that name;
        // otherwise the moved log would land on this one. The next file therefore gets number 3.
        WriteAll(dir / "settings.db.unreadable-2-wal", "a companion kept from before");
        make(file);
        const std::string before = ReadAll(file);
        // Written after make, because SQLite would use or remove these files while make's own
        // store opens and closes.
        WriteAll(dir / "settings.db-wal", "stale log");
        WriteAll(dir / "settings.db-shm", "stale index");

        std::vector<std::string> reports;
        auto store = StoredSettings::OpenFile(file, [&](const std::string& m) { reports.push_back(m); });

        EXPECT_EQ(ReadAll(dir / "settings.db.unreadable-1"), "kept from before");
        EXPECT_EQ(ReadAll(dir / "settings.db.unreadable-2-wal"), "a companion kept from before");
        EXPECT_EQ(ReadAll(dir / "settings.db.unreadable-3"), before);
        EXPECT_EQ(ReadAll(dir / "settings.db.unreadable-3-wal"), "stale log");
        EXPECT_TRUE(fs::exists(dir / "settings.db.unreadable-3-shm"));  // SQLite's scratch index
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_THAT(reports[0], HasSubstr("settings.db.unreadable-3"));
        store->SetInt("gun", 1);
        EXPECT_TRUE(store->Commit());
    }
}

// SQLite takes a file of zero bytes for an empty database, so this is not a damaged file.
TEST(StoreRecovery, AnEmptyFileIsAFreshStoreWithNothingToKeepAside) {
    test::ScratchDir dir;
    const auto file = dir / "settings.db";
    WriteAll(file, "");
    std::vector<std::string> reports;
    auto store = StoredSettings::OpenFile(file, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(fs::exists(dir / "settings.db.unreadable-1"));
    store->SetInt("gun", 1);
    EXPECT_TRUE(store->Commit());
}

// Someone edited the file with the sqlite3 client and left values the game cannot hold.
TEST(StoreRecovery, RowsWhoseValueDoesNotFitTheirTypeAreSkippedAndReportedTheRestIsKept) {
    test::ScratchDir dir;
    const auto file = dir / "settings.db";
    // The temporary store commits and closes at the end of this statement, before RunSql opens the
    // file.
    StoredSettings::OpenFile(file)->SetInt("bc_coins", 100);
    // 4294967296 is 2^32, past the int limit of 2147483647, and 1e300 is past the float limit of
    // about 3.4e38. 'many' is no number, and 'nothing' has no value at all. The whole number 2 in
    // a float row fits and reads as 2.0f.
    RunSql(file,
           "INSERT INTO settings(key, kind, ivalue) VALUES ('too_big', 'int', 4294967296);"
           "INSERT INTO settings(key, kind, ivalue) VALUES ('words', 'int', 'many');"
           "INSERT INTO settings(key, kind, fvalue) VALUES ('huge', 'float', 1e300);"
           "INSERT INTO settings(key, kind) VALUES ('nothing', 'string');"
           "INSERT INTO settings(key, kind, fvalue) VALUES ('edited', 'float', 2);");

    std::vector<std::string> reports;
    auto store = StoredSettings::OpenFile(file, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(store->GetInt("bc_coins"), 100);
    EXPECT_EQ(store->GetFloat("edited"), 2.0f);
    for (const char* key : {"too_big", "words", "huge", "nothing"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
    // The four bad rows share one report, and the file stays in place because the rest of it is
    // readable.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr("ignored 4 key(s)"));
    EXPECT_THAT(reports[0], HasSubstr("\"too_big\""));
    EXPECT_FALSE(fs::exists(dir / "settings.db.unreadable-1"));
}

}  // namespace
}  // namespace sniper
