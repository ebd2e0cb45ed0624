/*
 * Gives a process one shared flock per store file. Acquire looks in a registry keyed by the lock
 * file's path and hands out the live lock it finds there; otherwise it opens and locks the file,
 * writes its process id into it and registers the new object. The registry holds weak references,
 * so the lock goes with its last user, whose destructor removes the entry and closes the
 * descriptor. One mutex guards the registry in both places.
 */
#include "platform/store/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace sniper::store {
namespace {

struct Held {
    std::weak_ptr<StoreLock> lock;
    pid_t owner;  // a forked child inherits the map, not the right to share the lock
};

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, Held>& Registry() {
    static std::map<std::string, Held> held;
    return held;
}

std::string HolderOf(int fd) {
    // One byte is left unread so the text stays terminated. The id is read without holding the
    // lock, so an empty file just gives the general wording.
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "another process";
    std::string pid(text, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return "another process (pid " + pid + ")";
}

void WriteOwnPid(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptying the file first matters when the new id is shorter: "77" written over "12345" would
    // otherwise leave "45" on a second line.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The id only makes the refusal message friendlier; the lock holds without it.
    }
}

}  // namespace

std::shared_ptr<StoreLock> StoreLock::Acquire(const std::filesystem::path& storeFile, std::string& error) {
    std::filesystem::path lockFile = storeFile;
    lockFile += ".lock";
    std::error_code ec;
    // Normalising makes "a/../s.db" and "s.db" one key. Without a shared entry, a second open in
    // this process would be refused by its own flock, since flock belongs to the open file, not to
    // the process.
    const std::string key = std::filesystem::absolute(lockFile, ec).lexically_normal().string();
    std::lock_guard guard(RegistryMutex());
    auto& registry = Registry();
    if (const auto it = registry.find(key); it != registry.end() && it->second.owner == ::getpid())
        if (auto lock = it->second.lock.lock()) return lock;

    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and with it the
    // lock; O_NOFOLLOW refuses a lock file that is a symbolic link.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot create the lock file " + lockFile.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // Saved first, because the calls made while building the message can change errno.
        const int cause = errno;
        error = cause == EWOULDBLOCK
                    ? HolderOf(fd) + " is using the data directory " + storeFile.parent_path().string() +
                          "; close it first (only one program at a time may play on a data directory)"
                    : "cannot lock " + lockFile.string() + ": " + std::strerror(cause);
        ::close(fd);
        return nullptr;
    }
    WriteOwnPid(fd);
    std::shared_ptr<StoreLock> lock(new StoreLock(key, fd));
    // Replaces an expired entry or one inherited through fork.
    registry[key] = Held{lock, ::getpid()};
    return lock;
}

StoreLock::~StoreLock() {
    {
        std::lock_guard guard(RegistryMutex());
        auto& registry = Registry();
        // The last reference is already gone, so this object's own entry reads as expired; an
        // entry that now holds a newer live lock is left alone.
        if (const auto it = registry.find(key_); it != registry.end() && it->second.lock.expired())
            registry.erase(it);
    }
    ::close(fd_);  // closing the last descriptor drops the lock; the file stays for the next run
}

}  // namespace sniper::store
