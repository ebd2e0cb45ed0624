#pragma once
// Keeping an unreadable store file aside (private to the store).

#include <filesystem>
#include <string>

namespace sniper::store {

/// Renames `file` to "<file>.unreadable-<n>", with the first n for which neither that name
/// nor its SQLite companions ("-wal", "-shm", "-journal" appended) exist, and moves the
/// file's own companions along so the set still opens together. Never replaces anything.
/// Returns the new name, or an empty path with `error` set.
std::filesystem::path MoveStoreFileAside(const std::filesystem::path& file, std::string& error);

}  // namespace sniper::store
