#include "platform/os/MeminfoSource.h"

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/Meminfo.h"

namespace sniper {
namespace {

constexpr long kProcSuperMagic = 0x9fa0;        // procfs, as statfs reports it
constexpr std::size_t kMaxFileBytes = 1 << 20;  // a real meminfo is a few kB
constexpr std::size_t kReadChunkBytes = 8192;

bool OnProcfs(int fd) {
    struct statfs fs {};
    return ::fstatfs(fd, &fs) == 0 && static_cast<long>(fs.f_type) == kProcSuperMagic;
}

}  // namespace

MeminfoSource::MeminfoSource(std::filesystem::path path) : path_(std::move(path)) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    if (!OnProcfs(fd)) {
        ::close(fd);
        return;
    }
    kernelFile_ = fd;
    text_.reserve(kReadChunkBytes);
    kernelKb_ = ReadFigure(kernelFile_);  // a figure from the start, before anyone asks
    sampler_ = std::thread([this] { Sample(); });
}

MeminfoSource::~MeminfoSource() {
    if (sampler_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        sampler_.join();
    }
    if (kernelFile_ >= 0) ::close(kernelFile_);
}

std::int64_t MeminfoSource::AvailableKb() {
    if (kernelFile_ >= 0) return kernelKb_.load(std::memory_order_relaxed);
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const std::int64_t kb = ReadFigure(fd);
    ::close(fd);
    return kb;
}

void MeminfoSource::Sample() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kKernelPeriod, [this] { return stopping_; }))
        kernelKb_.store(ReadFigure(kernelFile_), std::memory_order_relaxed);
}

std::int64_t MeminfoSource::ReadFigure(int fd) {
    if (!ReadText(fd)) return -1;
    return Meminfo::ParseAvailable(text_).AvailableKb();
}

bool MeminfoSource::ReadText(int fd) {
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
