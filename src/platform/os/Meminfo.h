#pragma once
// The memory figures of a meminfo file ("MemAvailable:   123456 kB" lines), in kB.
// A line whose figure cannot be read is remembered as unreadable, so a damaged file never
// passes for a good one.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sniper {

class Meminfo {
public:
    /// Parses the text of a meminfo file.
    static Meminfo Parse(std::string_view text);
    /// Parses only the lines AvailableKb() reads: what a frame pays when the ad client
    /// checks the free memory.
    static Meminfo ParseAvailable(std::string_view text);
    /// Reads and parses a file; an absent or unreadable file gives no figures.
    static Meminfo Read(const std::filesystem::path& file);

    /// The figure of `key` in kB; nullopt when absent or unreadable.
    std::optional<std::int64_t> Kb(const std::string& key) const;
    /// Memory available to start new work, kB: MemAvailable, or MemFree + Buffers + Cached
    /// where the kernel reports no MemAvailable; -1 when the file does not tell.
    std::int64_t AvailableKb() const;

private:
    static Meminfo Parse(std::string_view text, bool (*wanted)(std::string_view key));
    bool Has(const std::string& key) const { return figures_.count(key) != 0; }
    std::map<std::string, std::optional<std::int64_t>, std::less<>> figures_;  ///< nullopt: unreadable
};

}  // namespace sniper
