#include "platform/store/SqliteStore.h"

#include "platform/store/StoreFileChecks.h"

#include <sqlite3.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace sniper::store {
namespace {

// Version of the table layout below, kept in the file's user_version.
constexpr long long kSchemaVersion = 1;
// How long a statement waits for another process's lock (the `sniper prefs` command)
// before the commit fails and is retried at the next frame.
constexpr int kBusyTimeoutMs = 100;

// One row per key; the kind names the column that holds the value, so the sqlite3
// client shows readable rows. Floats are stored as REAL, exact for every 32-bit float
// except that SQLite turns NaN into NULL (read back as NaN) and -0.0 into 0.
// The kind is checked when rows are read, not by a CHECK constraint: a constraint makes
// every write keep a statement journal, which triples the cost of a commit.
constexpr const char* kCreateTable =
    "CREATE TABLE settings("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL, "
    "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID";
constexpr char kDatabaseHeader[16] = "SQLite format 3";  // with its terminating zero
constexpr const char* kColumns[] = {"key", "kind", "ivalue", "fvalue", "svalue"};
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO settings(key, kind, ivalue, fvalue, svalue) VALUES (?1, ?2, ?3, ?4, ?5)";

bool IsFileFault(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string ColumnBytes(sqlite3_stmt* s, int column) {
    const void* data = sqlite3_column_blob(s, column);
    const int size = sqlite3_column_bytes(s, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                : std::string();
}

std::optional<StoredSettings::Value> DecodeInt(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(s, 2);
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<StoredSettings::Value> DecodeFloat(sqlite3_stmt* s) {
    const int type = sqlite3_column_type(s, 3);
    if (type == SQLITE_NULL) return std::nanf("");
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
    const double v = sqlite3_column_double(s, 3);
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<StoredSettings::Value> DecodeString(sqlite3_stmt* s) {
    const int type = sqlite3_column_type(s, 4);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
    return ColumnBytes(s, 4);
}

// The value of the current row of a `SELECT key, kind, ivalue, fvalue, svalue`.
std::optional<StoredSettings::Value> DecodeValue(sqlite3_stmt* s) {
    const std::string kind = ColumnBytes(s, 1);
    if (kind == "int") return DecodeInt(s);
    if (kind == "float") return DecodeFloat(s);
    if (kind == "string") return DecodeString(s);
    return std::nullopt;
}

bool CompanionsExist(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path p = file;
        p += suffix;
        if (std::filesystem::exists(std::filesystem::symlink_status(p, ec))) return true;
    }
    return false;
}

// "file:" URI of `file` opened without locks or log: every byte outside the plain path
// characters is percent-escaped, so a '?' or '#' in a directory name stays a name.
std::string ImmutableUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqliteStore::~SqliteStore() { Close(); }

OpenResult SqliteStore::Open(const std::filesystem::path& file, bool readOnly) {
    Close();
    file_ = file;
    readOnly_ = readOnly;
    empty_ = false;
    OpenResult result;
    // Nothing is written until the file has proved to be ours and sound, and one we may write.
    const bool opened = CheckHeader() && CheckLog() && CheckWritable() && Connect() && CheckSchema();
    const bool read = opened && (empty_ || (QuickCheck() && ReadRows(result)));
    if (!read || (!readOnly_ && (!SetJournal() || !PrepareWrites()))) {
        result = OpenResult{status_, error_, {}, {}};
        Close();
    }
    return result;
}

void SqliteStore::Close() {
    for (sqlite3_stmt** s : {&begin_, &upsert_, &commit_, &rollback_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

FileStatus SqliteStore::Write(const std::vector<RowRef>& rows, std::string& error) {
    if (readOnly_ || !db_) {
        error = "the store was opened read-only";
        return FileStatus::Failed;
    }
    bool ok = StepOnce(begin_);
    for (std::size_t i = 0; ok && i < rows.size(); ++i) ok = BindRow(rows[i]) && StepOnce(upsert_);
    ok = ok && StepOnce(commit_);
    if (ok) return FileStatus::Ok;
    if (!sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    error = error_;
    return status_;
}

// A file that does not even start like a database is refused before SQLite opens it,
// and with it its -wal and -shm, which SQLite would otherwise reset or remove.
bool SqliteStore::CheckHeader() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return true;  // absent, or a directory: the open decides
    char header[sizeof kDatabaseHeader] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return true;  // an empty file is an empty database
    if (in.gcount() == sizeof header && std::memcmp(header, kDatabaseHeader, sizeof header) == 0)
        return true;
    return Fail(FileStatus::Unreadable, "it is not a database");
}

// SQLite deletes a log it finds beside an empty main file and ignores one whose header does
// not check out: either way the commits in it would be gone unseen.
bool SqliteStore::CheckLog() {
    const std::string mismatch = LogMismatch(file_);
    return mismatch.empty() || Fail(FileStatus::Unreadable, mismatch);
}

// A store we may not write is sound all the same: it is refused, never moved aside.
bool SqliteStore::CheckWritable() {
    if (readOnly_) return true;
    const std::string why = WhyNotWritable(file_);
    return why.empty() || Fail(FileStatus::ReadOnly, "it cannot be written: " + why);
}

bool SqliteStore::Connect() {
    int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = file_.string();
    if (readOnly_ && !CompanionsExist(file_)) {
        // Everything is in the main file: read it as it lies, without the log and index
        // SQLite would otherwise create beside it.
        name = ImmutableUri(file_);
        flags |= SQLITE_OPEN_URI;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (!Check(rc, "open")) return false;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    KeepCompanionsOnClose(true);
    if (!readOnly_ && sqlite3_db_readonly(db_, "main") == 1)
        return Fail(FileStatus::ReadOnly, "it cannot be written");
    return true;
}

// An empty database becomes a store; anything else must be a store of this version.
// Nothing is written to a file that turns out not to be ours.
bool SqliteStore::CheckSchema() {
    long long version = 0;
    long long objects = 0;
    if (!QueryInt("PRAGMA user_version", version) ||
        !QueryInt("SELECT count(*) FROM sqlite_master", objects))
        return false;
    if (version == 0 && objects == 0) {
        empty_ = readOnly_;
        return readOnly_ || CreateSchema();
    }
    if (version == 0) return Fail(FileStatus::Unreadable, "it is another program's database");
    if (version != kSchemaVersion)
        return Fail(FileStatus::Unreadable, "it has layout version " + std::to_string(version) +
                                                ", this game reads version " +
                                                std::to_string(kSchemaVersion));
    return CheckColumns();
}

bool SqliteStore::CreateSchema() {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                            "; COMMIT;";
    if (Exec(sql.c_str())) return true;
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqliteStore::CheckColumns() {
    sqlite3_stmt* s = nullptr;
    const char* sql = "SELECT name FROM pragma_table_info('settings') ORDER BY cid";
    if (!Check(sqlite3_prepare_v2(db_, sql, -1, &s, nullptr), "reading the layout")) return false;
    std::vector<std::string> names;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) names.push_back(ColumnBytes(s, 0));
    sqlite3_finalize(s);
    if (!Check(rc, "reading the layout")) return false;
    if (names != std::vector<std::string>(std::begin(kColumns), std::end(kColumns)))
        return Fail(FileStatus::Unreadable, "it has no settings table of the expected layout");
    return true;
}

// WAL with synchronous=NORMAL: a commit appends to the -wal file and returns once the
// operating system holds the data, without waiting for the disk. That survives any crash
// of the process (kill -9 included) and keeps a frame's commit in the tens of
// microseconds; only a power loss or OS crash can drop the last commits, and even then
// the file stays consistent. synchronous=FULL would add an fsync (milliseconds on phone
// flash) to every frame that writes. Where WAL is unavailable SQLite keeps its rollback
// journal, which is just as safe against process crashes.
// SQLite's automatic checkpoint (every 1000 pages of log) folds the log back into the
// file and syncs both: a few milliseconds on the one commit that crosses it, which at the
// game's write rate is rare. (A checkpoint thread was tried: fewer slow commits, but the
// sync of the restarted log then queued behind it and made the slow ones slower.)
bool SqliteStore::SetJournal() {
    KeepCompanionsOnClose(false);
    std::string mode;
    return QueryText("PRAGMA journal_mode = WAL", mode) && Exec("PRAGMA synchronous = NORMAL");
}

// While the file is being checked, closing must neither fold the -wal into a file that is
// about to be kept aside nor delete it: it may hold the latest commits.
void SqliteStore::KeepCompanionsOnClose(bool keep) {
    int persist = keep ? 1 : 0;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, persist, nullptr);
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

bool SqliteStore::QuickCheck() {
    std::string verdict;
    if (!QueryText("PRAGMA quick_check", verdict)) return false;
    if (verdict == "ok") return true;
    // The verdict lists every damaged page; the first one says enough.
    std::istringstream lines(verdict);
    std::string line;
    while (std::getline(lines, line) && line.rfind("***", 0) == 0) {
    }
    return Fail(FileStatus::Unreadable, "it is damaged: " + line);
}

bool SqliteStore::ReadRows(OpenResult& result) {
    sqlite3_stmt* s = nullptr;
    const char* sql = "SELECT key, kind, ivalue, fvalue, svalue FROM settings";
    if (!Check(sqlite3_prepare_v2(db_, sql, -1, &s, nullptr), "reading")) return false;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = ColumnBytes(s, 0);
        if (auto value = DecodeValue(s))
            result.rows.push_back({std::move(key), std::move(*value)});
        else
            result.skippedKeys.push_back(std::move(key));
    }
    sqlite3_finalize(s);
    return Check(rc, "reading");
}

bool SqliteStore::PrepareWrites() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"}, {&upsert_, kUpsert}, {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"}};
    for (const auto& [statement, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (!Check(rc, "preparing writes")) return false;
    }
    return true;
}

bool SqliteStore::BindRow(const RowRef& row) {
    const auto text = [this](int index, const std::string& s) {
        return sqlite3_bind_text64(upsert_, index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    int rc = text(1, *row.key);
    for (int column = 3; column <= 5 && rc == SQLITE_OK; ++column) rc = sqlite3_bind_null(upsert_, column);
    if (const int* i = std::get_if<int>(row.value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(row.value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert_, 4, *f);
    } else {
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = text(5, std::get<std::string>(*row.value));
    }
    return Check(rc, "writing");
}

bool SqliteStore::StepOnce(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return Check(rc, "writing");
}

bool SqliteStore::Exec(const char* sql) {
    return Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), "setting up");
}

bool SqliteStore::QueryInt(const char* sql, long long& out) {
    std::string text;
    if (!QueryText(sql, text)) return false;
    out = std::atoll(text.c_str());
    return true;
}

// The first column of the first row of `sql`; empty when it yields no row.
bool SqliteStore::QueryText(const char* sql, std::string& out) {
    sqlite3_stmt* s = nullptr;
    if (!Check(sqlite3_prepare_v2(db_, sql, -1, &s, nullptr), "reading")) return false;
    const int rc = sqlite3_step(s);
    out = rc == SQLITE_ROW ? ColumnBytes(s, 0) : std::string();
    sqlite3_finalize(s);
    return Check(rc, "reading");
}

bool SqliteStore::Check(int rc, const char* what) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
    std::error_code ec;
    // A directory where the store should be is the file's fault as much as a damaged
    // one; any other file that cannot be opened (permissions, a dangling link) is left be.
    const bool directoryInTheWay =
        (rc & 0xff) == SQLITE_CANTOPEN && std::filesystem::is_directory(file_, ec);
    const bool readOnly = (rc & 0xff) == SQLITE_READONLY;
    const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const FileStatus status = IsFileFault(rc) || directoryInTheWay ? FileStatus::Unreadable
                              : readOnly                           ? FileStatus::ReadOnly
                                                                   : FileStatus::Failed;
    return Fail(status, std::string(what) + ": " + detail);
}

bool SqliteStore::Fail(FileStatus status, std::string message) {
    status_ = status;
    error_ = std::move(message);
    return false;
}

}  // namespace sniper::store
