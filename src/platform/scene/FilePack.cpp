/*
 * Writes a directory's files into one buffer of length-prefixed records behind a tag, and reads
 * such a pack back as an index of views into the file's bytes. The constructor walks the records
 * once and Find then only looks names up. Lengths are stored in the machine's own byte order, so
 * writer and reader must agree on it.
 */
#include "platform/scene/FilePack.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/scene/CacheFiles.h"

namespace sniper {

namespace fs = std::filesystem;

namespace {

constexpr char kTag[8] = {'p', 'a', 'c', 'k', '0', '0', '0', '1'};

void Put(std::string& out, const void* bytes, std::size_t size) { out.append(static_cast<const char*>(bytes), size); }

}  // namespace

FilePack::FilePack(const fs::path& pack) : view_(pack) {
    const std::string_view bytes = view_.bytes();
    if (!view_.ok() || bytes.size() < sizeof kTag || std::memcmp(bytes.data(), kTag, sizeof kTag) != 0) return;
    std::size_t at = sizeof kTag;
    // Filled apart and moved into files_ only once the last record ends exactly at the end of the
    // bytes; each early return therefore leaves the pack empty.
    std::map<std::string, std::string_view, std::less<>> files;
    while (at < bytes.size()) {
        std::uint32_t nameSize = 0;
        std::uint64_t size = 0;
        // `at` never passes the end, so the subtraction cannot wrap, whereas `at + size` could
        // with a damaged length. A file "a" of 3 bytes takes 4 + 1 + 8 + 3 = 16 bytes, moving `at`
        // from 8 to 24.
        if (bytes.size() - at < sizeof nameSize) return;
        std::memcpy(&nameSize, bytes.data() + at, sizeof nameSize);
        at += sizeof nameSize;
        if (bytes.size() - at < nameSize) return;
        std::string name(bytes.substr(at, nameSize));
        at += nameSize;
        if (bytes.size() - at < sizeof size) return;
        std::memcpy(&size, bytes.data() + at, sizeof size);
        at += sizeof size;
        if (bytes.size() - at < size) return;
        // The views point into view_, so they last only as long as this object. Of two records
        // with one name, the first is kept.
        files.emplace(std::move(name), bytes.substr(at, size));
        at += size;
    }
    files_ = std::move(files);
}

std::optional<std::string_view> FilePack::Find(std::string_view name) const {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool FilePack::Write(const fs::path& dir, const fs::path& pack) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A pack already in the directory is left out, or each new one would contain the last.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().filename() != pack.filename()) files.push_back(entry.path());
    if (ec) return false;
    // Directory order is unspecified; sorting makes the same files give the same pack.
    std::sort(files.begin(), files.end());
    std::string out(kTag, sizeof kTag);
    for (const fs::path& file : files) {
        std::string bytes;
        if (!cachefiles::ReadWhole(file, bytes)) return false;
        const std::string name = file.filename().string();
        const auto nameSize = static_cast<std::uint32_t>(name.size());
        const std::uint64_t size = bytes.size();
        Put(out, &nameSize, sizeof nameSize);
        out += name;
        Put(out, &size, sizeof size);
        out += bytes;
    }
    fs::path part = pack;
    part += ".part-";
    part += std::to_string(::getpid());
    {
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        stream.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!stream) {
            stream.close();
            fs::remove(part, ec);
            return false;
        }
    }
    fs::rename(part, pack, ec);
    if (ec) fs::remove(part, ec);
    return !ec;
}

}  // namespace sniper
