#pragma once
// Where the available-memory figure comes from.
//
// The kernel's own file (/proc/meminfo) is read by a helper thread of its own, once at
// start-up and then twice a second: the kernel writes the whole file anew for every read,
// which costs tens of microseconds, and the ad client checks the free memory in the middle
// of a fight. A figure is so at most half a second old, and asking for it costs the frame
// nothing. The file is opened once and read again from its start each time.
//
// Any other file (a test's, a device dump) is read when asked, so a file rewritten,
// replaced or removed is seen as it now is.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace sniper {

class MeminfoSource {
public:
    explicit MeminfoSource(std::filesystem::path path = "/proc/meminfo");
    ~MeminfoSource();
    MeminfoSource(const MeminfoSource&) = delete;
    MeminfoSource& operator=(const MeminfoSource&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Meminfo::AvailableKb() of the file's text (the kernel's: its latest reading), -1 when
    /// it cannot be read.
    std::int64_t AvailableKb();

private:
    static constexpr auto kKernelPeriod = std::chrono::milliseconds(500);

    std::int64_t ReadFigure(int fd);
    bool ReadText(int fd);
    void Sample();

    std::filesystem::path path_;
    int kernelFile_ = -1;  ///< the procfs file, kept open; -1 for any other file
    std::string text_;     ///< the last read, its buffer kept between reads
    std::atomic<std::int64_t> kernelKb_{-1};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread sampler_;  ///< only for the kernel's file
};

}  // namespace sniper
