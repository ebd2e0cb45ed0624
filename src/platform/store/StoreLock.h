#pragma once
// The lock that makes one process at a time the writer of a store (private to the store).
//
// It is an advisory lock (flock) on "<store file>.lock", held until the object goes or
// the process ends, a crash or kill -9 included: the kernel drops it with the process.
// Several stores of one file in one process share it, so tests and tools that open a file
// twice keep working; a second process is refused.

#include <filesystem>
#include <memory>
#include <string>

namespace sniper::store {

class StoreLock {
public:
    /// Takes the lock for `storeFile`; nullptr with `error` set when another process holds
    /// it (naming that process when it wrote its id) or the lock file cannot be made.
    static std::shared_ptr<StoreLock> Acquire(const std::filesystem::path& storeFile, std::string& error);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    StoreLock(std::string key, int fd) : key_(std::move(key)), fd_(fd) {}
    std::string key_;  // the lock file's absolute path
    int fd_;
};

}  // namespace sniper::store
