/*
 * Renames a database file and its side files to a new numbered name as one set. MoveStoreFileAside
 * gets a number from FreeAsideName, then sends the companions and last the main file through
 * RenameNoReplace. The first rename that fails ends the move, with `error` set and an empty path
 * returned.
 */
#include "platform/store/StoreFileAside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace sniper::store {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxAsideNumber = 10000;

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path result = p;
    result += suffix;
    return result;
}

// Looks at the name itself, not through a link, so a dangling link still counts as taken.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool AnyOfSetExists(const fs::path& p) {
    if (Exists(p)) return true;
    for (const char* suffix : kCompanions)
        if (Exists(WithSuffix(p, suffix))) return true;
    return false;
}

// A rename that fails instead of replacing `to`. Where the kernel or file system cannot
// refuse atomically, `to` is checked first.
bool RenameNoReplace(const fs::path& from, const fs::path& to, std::string& error) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These codes mean the flag is unsupported here, so the check below takes over; an occupied
    // target gives EEXIST and is refused at once.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        error = "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
        return false;
    }
#endif
    if (Exists(to)) {
        error = to.string() + " already exists";
        return false;
    }
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
    return !ec;
}

fs::path FreeAsideName(const fs::path& file) {
    // The whole set must be free: if "s.db.unreadable-1-wal" is left over, 1 is passed over and 2
    // is tried, so an old log cannot pair with the newly moved file.
    for (int n = 1; n <= kMaxAsideNumber; ++n) {
        const fs::path aside = WithSuffix(file, ".unreadable-" + std::to_string(n));
        if (!AnyOfSetExists(aside)) return aside;
    }
    return {};
}

}  // namespace

fs::path MoveStoreFileAside(const fs::path& file, std::string& error) {
    const fs::path aside = FreeAsideName(file);
    if (aside.empty()) {
        error = "no free name to keep " + file.string() + " aside";
        return {};
    }
    // Companions first: a stale -wal left beside a fresh store would be replayed into it.
    for (const char* suffix : kCompanions) {
        const fs::path companion = WithSuffix(file, suffix);
        if (Exists(companion) && !RenameNoReplace(companion, WithSuffix(aside, suffix), error))
            return {};
    }
    // The main file may be missing while its log exists; then the companions move alone and the
    // new name is still returned.
    if (Exists(file) && !RenameNoReplace(file, aside, error)) return {};
    return aside;
}

}  // namespace sniper::store
