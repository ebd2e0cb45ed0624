#include "platform/os/Meminfo.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace sniper {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;  // a real meminfo is a few kB
constexpr std::size_t kReadChunkBytes = 4096;
constexpr std::int64_t kMaxKb = std::int64_t(1) << 50;  // beyond any machine; sums cannot overflow

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

/// "  123456 kB" → 123456; a bare number counts as kB; anything else is unreadable.
std::optional<std::int64_t> ParseFigure(std::string_view text) {
    text = Trim(text);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || value < 0 || value > kMaxKb) return std::nullopt;
    std::string_view unit = Trim(text.substr(end - text.data()));
    if (!unit.empty() && unit != "kB") return std::nullopt;
    return value;
}

}  // namespace

Meminfo Meminfo::Parse(std::string_view text) {
    return Parse(text, [](std::string_view) { return true; });
}

Meminfo Meminfo::ParseAvailable(std::string_view text) {
    return Parse(text, [](std::string_view key) {
        return key == "MemAvailable" || key == "MemFree" || key == "Buffers" || key == "Cached";
    });
}

Meminfo Meminfo::Parse(std::string_view text, bool (*wanted)(std::string_view key)) {
    Meminfo info;
    while (!text.empty()) {
        std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, colon));
        if (name.empty() || !wanted(name)) continue;
        std::string key(name);
        if (!info.Has(key)) info.figures_[key] = ParseFigure(line.substr(colon + 1));
    }
    return info;
}

Meminfo Meminfo::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    // Read in small pieces up to the cap: the ad client asks for the free memory before
    // each request, so a read must not zero (and fault in) a megabyte each time.
    std::string text;
    char chunk[kReadChunkBytes];
    while (text.size() < kMaxFileBytes) {
        const std::size_t want = std::min(sizeof chunk, kMaxFileBytes - text.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        if (in.bad()) return {};
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    return Parse(text);
}

std::optional<std::int64_t> Meminfo::Kb(const std::string& key) const {
    auto it = figures_.find(key);
    return it == figures_.end() ? std::nullopt : it->second;
}

std::int64_t Meminfo::AvailableKb() const {
    // A MemAvailable line that cannot be read means the file is not what it seems.
    if (Has("MemAvailable")) return Kb("MemAvailable").value_or(-1);
    std::optional<std::int64_t> free = Kb("MemFree"), buffers = Kb("Buffers"), cached = Kb("Cached");
    if (!free || !buffers || !cached) return -1;
    return *free + *buffers + *cached;
}

}  // namespace sniper
