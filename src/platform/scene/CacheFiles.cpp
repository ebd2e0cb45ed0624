/*
 * Reads regular files into memory with POSIX calls, and hashes byte strings eight bytes at a time.
 */
#include "platform/scene/CacheFiles.h"

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sniper::cachefiles {

bool ReadWhole(const std::filesystem::path& file, std::string& bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // From here on a failure leaves `bytes` empty; when the open fails it keeps its old content.
    bytes.clear();
    if (ok) {
        // Read to the end even if the file grew since fstat.
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t at = 0;
        for (;;) {
            // The buffer starts one byte over the size fstat gave, so an unchanged file reaches
            // the final zero-length read without growing it.
            if (at == bytes.size()) bytes.resize(bytes.size() * 2);
            const ssize_t n = ::read(fd, bytes.data() + at, bytes.size() - at);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0) break;
            at += static_cast<std::size_t>(n);
        }
        bytes.resize(ok ? at : 0);
    }
    ::close(fd);
    return ok;
}

namespace {
constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h;
}
}  // namespace

std::uint64_t Hash(std::string_view bytes) {
    // The length is mixed in so that inputs differing only by zero bytes at the end start apart.
    std::uint64_t h = 0x243F6A8885A308D3ull ^ (bytes.size() * kMul);
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        unsigned char b[8];
        std::memcpy(b, bytes.data() + i, 8);
        std::uint64_t w = 0;
        // The first byte ends up lowest, whatever the machine's byte order.
        for (int k = 7; k >= 0; --k) w = (w << 8) | b[k];
        h = (h ^ Mix(w)) * kMul;
    }
    std::uint64_t tail = 0;
    // Takes the 0 to 7 bytes left over, packed the same way.
    for (std::size_t k = bytes.size(); k > i; --k) tail = (tail << 8) | static_cast<unsigned char>(bytes[k - 1]);
    return Mix((h ^ Mix(tail)) * kMul);
}

}  // namespace sniper::cachefiles
