#pragma once
// Where the available-memory figure comes from: a meminfo file read afresh on each call.
//
// The kernel's own file (/proc/meminfo) is opened once and read again from its start each
// time: the kernel writes the figures anew for every read, and opening a procfs file costs
// several times what reading it does, which the ad client's memory checks would otherwise
// pay in the middle of a fight. Any other file (a test's, a device dump) is opened for each
// read, so a file rewritten, replaced or removed is seen as it now is.

#include <cstdint>
#include <filesystem>
#include <string>

namespace sniper {

class MeminfoSource {
public:
    explicit MeminfoSource(std::filesystem::path path = "/proc/meminfo");
    ~MeminfoSource();
    MeminfoSource(const MeminfoSource&) = delete;
    MeminfoSource& operator=(const MeminfoSource&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Reads the figures now: Meminfo::AvailableKb() of the file's text, -1 when it cannot
    /// be read.
    std::int64_t AvailableKb();

private:
    bool ReadText();
    bool ReadFrom(int fd);

    std::filesystem::path path_;
    int kernelFile_ = -1;  ///< the procfs file, kept open; -1 for any other file
    std::string text_;     ///< the last read, its buffer kept between reads
};

}  // namespace sniper
