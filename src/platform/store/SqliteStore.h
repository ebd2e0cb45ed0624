#pragma once
// One SQLite connection to a store file (private to the store): opening and checking the
// file, reading every row, and writing a batch of rows in one transaction.

#include "platform/store/StoredSettings.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sniper::store {

/// How an operation on the file went.
enum class FileStatus {
    Ok,
    Unreadable,  // the file is not a store of ours: not a database, damaged, other schema
    ReadOnly,    // a sound store that this process may not write: nothing is wrong with it
    Failed,      // the file could not be reached (I/O, lock, memory): not the file's fault
};

struct OpenResult {
    FileStatus status = FileStatus::Ok;
    std::string message;                      // why, when not Ok
    std::vector<StoredSettings::Entry> rows;  // every readable row, when Ok
    std::vector<std::string> skippedKeys;     // rows whose value does not fit their type
};

/// A key and its value to write; both owned by the caller.
struct RowRef {
    const std::string* key;
    const StoredSettings::Value* value;
};

class SqliteStore {
public:
    SqliteStore() = default;
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// Opens `file` (creating the table in an empty database), checks it and reads every
    /// row. The connection stays open only when the result is Ok. `readOnly` opens an
    /// existing file without writing anything to it, its log and index included; `Write`
    /// then fails.
    OpenResult Open(const std::filesystem::path& file, bool readOnly = false);
    bool IsOpen() const { return db_ != nullptr; }
    /// Writes the rows in one transaction; on failure rolls back and sets `error`.
    FileStatus Write(const std::vector<RowRef>& rows, std::string& error);
    void Close();

private:
    bool CheckHeader();
    bool CheckLog();
    bool CheckWritable();
    bool Connect();
    void KeepCompanionsOnClose(bool keep);
    bool CheckSchema();
    bool CreateSchema();
    bool CheckColumns();
    bool SetJournal();
    bool QuickCheck();
    bool ReadRows(OpenResult& result);
    bool PrepareWrites();
    bool BindRow(const RowRef& row);
    bool StepOnce(sqlite3_stmt* statement);
    bool Exec(const char* sql);
    bool QueryInt(const char* sql, long long& out);
    bool QueryText(const char* sql, std::string& out);
    bool Check(int rc, const char* what);
    bool Fail(FileStatus status, std::string message);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool readOnly_ = false;
    bool empty_ = false;                  // a read-only open of a file without the table
    FileStatus status_ = FileStatus::Ok;  // of the last failure
    std::string error_;                   // message of the last failure
};

}  // namespace sniper::store
