#include "platform/os/MeminfoSource.h"

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/Meminfo.h"

namespace sniper {
namespace {

constexpr long kProcSuperMagic = 0x9fa0;              // procfs, as statfs reports it
constexpr std::size_t kMaxFileBytes = 1 << 20;        // a real meminfo is a few kB
constexpr std::size_t kReadChunkBytes = 8192;

bool OnProcfs(int fd) {
    struct statfs fs {};
    return ::fstatfs(fd, &fs) == 0 && static_cast<long>(fs.f_type) == kProcSuperMagic;
}

}  // namespace

MeminfoSource::MeminfoSource(std::filesystem::path path) : path_(std::move(path)) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    if (OnProcfs(fd)) {
        kernelFile_ = fd;
        text_.reserve(kReadChunkBytes);
    } else {
        ::close(fd);
    }
}

MeminfoSource::~MeminfoSource() {
    if (kernelFile_ >= 0) ::close(kernelFile_);
}

std::int64_t MeminfoSource::AvailableKb() {
    if (!ReadText()) return -1;
    return Meminfo::ParseAvailable(text_).AvailableKb();
}

bool MeminfoSource::ReadText() {
    if (kernelFile_ >= 0) return ReadFrom(kernelFile_);
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool read = ReadFrom(fd);
    ::close(fd);
    return read;
}

bool MeminfoSource::ReadFrom(int fd) {
    // From the start each time: on procfs a read at offset 0 makes the kernel write the
    // figures anew.
    text_.clear();
    while (text_.size() < kMaxFileBytes) {
        const std::size_t at = text_.size();
        const std::size_t want = std::min(kReadChunkBytes, kMaxFileBytes - at);
        text_.resize(at + want);
        const ssize_t got = ::pread(fd, text_.data() + at, want, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) {
            text_.resize(at);
            continue;
        }
        if (got < 0) return false;
        text_.resize(at + static_cast<std::size_t>(got));
        // A short read is the end: asking procfs again at another offset would make the
        // kernel write the whole file a second time.
        if (static_cast<std::size_t>(got) < want) break;
    }
    return true;
}

}  // namespace sniper
