#pragma once
// Checks on a store's files made before SQLite opens them (private to the store).
//
// The main file, its write-ahead log ("-wal") and the log's index ("-shm") are one unit:
// the log may hold the latest commits. SQLite deletes or ignores a log it cannot match to
// the main file, so a log that does not belong is found here first and the set is kept.

#include <filesystem>
#include <string>

namespace sniper::store {

/// Why the write-ahead log beside `file` cannot be replayed into it ("" when it can, or
/// when there is no log or an empty one): the main file is missing or empty while the log
/// holds data, the log's header is damaged, or its page size is not the main file's.
std::string LogMismatch(const std::filesystem::path& file);

/// Why the store at `file` cannot be written ("" when it can): a read-only file system, a
/// directory that cannot be written, or a main file, log or index without write
/// permission. File modes are read as well as access(2), which grants root everything.
std::string WhyNotWritable(const std::filesystem::path& file);

}  // namespace sniper::store
