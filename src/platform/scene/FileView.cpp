#include "platform/scene/FileView.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/scene/CacheFiles.h"

namespace sniper {

namespace {
// Below this a read costs less than setting up and tearing down a mapping.
constexpr std::size_t kMapFrom = 64 * 1024;
}  // namespace

FileView::FileView(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) >= kMapFrom) {
        const auto size = static_cast<std::size_t>(st.st_size);
        // Every page is mapped at once: the caller reads the whole file.
        void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (at != MAP_FAILED) {
            mapped_ = at;
            size_ = size;
            ok_ = true;
        }
    }
    ::close(fd);
    if (!ok_) ok_ = cachefiles::ReadWhole(file, read_);
}

FileView::~FileView() {
    if (mapped_) ::munmap(mapped_, size_);
}

}  // namespace sniper
