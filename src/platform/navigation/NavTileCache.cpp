#include "platform/navigation/NavTileCache.h"

#include "platform/scene/CacheFiles.h"
#include "platform/scene/FilePack.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace sniper {

namespace fs = std::filesystem;

namespace {

// Tiles held in memory are dropped all at once past this many bytes (a long session
// visiting many geometries); the directory still has them.
constexpr std::size_t kMemoryBudget = 64u << 20;

struct Cache {
    std::mutex mutex;
    std::size_t bytes = 0;
    std::map<std::string, std::shared_ptr<const NavTileCache::Tile>> tiles;  // by build input
    fs::path dir;
    fs::path shipped;
    std::shared_ptr<const FilePack> shippedPack;  // the shipped tiles in one file, if packed
    NavTileCache::Counts counts;
};

// The shipped tiles packed in one file (`PackShipped`).
constexpr const char* kShippedPack = "tiles.pack";

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Called with the mutex held.
void Hold(Cache& cache, const std::string& key, std::shared_ptr<const NavTileCache::Tile> tile) {
    if (cache.bytes > kMemoryBudget) {
        cache.tiles.clear();
        cache.bytes = 0;
    }
    auto [it, fresh] = cache.tiles.emplace(key, tile);
    if (!fresh) return;
    cache.bytes += key.size() + tile->data.size();
}

fs::path FileFor(const fs::path& dir, const std::string& key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.tile", static_cast<unsigned long long>(cachefiles::Hash(key)));
    return dir / name;
}

// A file holds: the key's length (8 bytes), the key, a walkable flag byte, the data's
// length and checksum (8 bytes each), the data. A file cut short or changed reads as none.
std::shared_ptr<const NavTileCache::Tile> ReadBytes(std::string_view bytes, std::string& stored) {
    std::size_t at = 0;
    auto take = [&](void* out, std::size_t size) {
        if (bytes.size() - at < size) return false;
        std::memcpy(out, bytes.data() + at, size);
        at += size;
        return true;
    };
    std::uint64_t keySize = 0;
    if (!take(&keySize, sizeof keySize) || keySize > bytes.size() - at) return nullptr;
    stored.assign(bytes.substr(at, keySize));
    at += keySize;
    char walkable = 0;
    std::uint64_t dataSize = 0, checksum = 0;
    if (!take(&walkable, 1) || !take(&dataSize, sizeof dataSize) || !take(&checksum, sizeof checksum)) return nullptr;
    const std::string_view data(bytes.data() + at, bytes.size() - at);
    if (data.size() != dataSize || cachefiles::Hash(data) != checksum || (walkable != 0) == data.empty()) return nullptr;
    auto tile = std::make_shared<NavTileCache::Tile>();
    tile->walkable = walkable != 0;
    tile->data.assign(data.begin(), data.end());
    return tile;
}

std::shared_ptr<const NavTileCache::Tile> ReadFile(const fs::path& file, std::string& stored) {
    std::string bytes;
    if (!cachefiles::ReadWhole(file, bytes)) return nullptr;
    return ReadBytes(bytes, stored);
}

// Written beside and renamed into place, so that a reader never sees half a tile.
void WriteFile(const fs::path& file, const std::string& key, const NavTileCache::Tile& tile) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path part = file;
    part += "." + std::to_string(::getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return;
        const std::string data(tile.data.begin(), tile.data.end());
        const std::uint64_t keySize = key.size(), dataSize = data.size(), checksum = cachefiles::Hash(data);
        const char walkable = tile.walkable ? 1 : 0;
        out.write(reinterpret_cast<const char*>(&keySize), sizeof keySize);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        out.write(&walkable, 1);
        out.write(reinterpret_cast<const char*>(&dataSize), sizeof dataSize);
        out.write(reinterpret_cast<const char*>(&checksum), sizeof checksum);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) {
            out.close();
            fs::remove(part, ec);
            return;
        }
    }
    fs::rename(part, file, ec);
    if (ec) fs::remove(part, ec);
}

}  // namespace

// The tiles the directory keeps are read now, when the run starts (as many as memory
// holds), so that a build during play reads no file.
void NavTileCache::UseDirectory(const fs::path& dir) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (cache.dir == dir) return;
    cache.dir = dir;
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".tile" || cache.bytes >= kMemoryBudget) continue;
        std::string key;
        if (auto tile = ReadFile(entry.path(), key); tile && FileFor(dir, key) == entry.path()) Hold(cache, key, tile);
    }
}

void NavTileCache::UseShipped(const fs::path& dir) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (cache.shipped == dir) return;
    cache.shipped = dir;
    cache.shippedPack.reset();
    if (!dir.empty()) cache.shippedPack = std::make_shared<const FilePack>(dir / kShippedPack);
}

bool NavTileCache::PackShipped(const fs::path& dir) { return FilePack::Write(dir, dir / kShippedPack); }

namespace {
// From `pack` where it has the tile's file, else from the file in `dir`.
std::shared_ptr<const NavTileCache::Tile> ReadKeyed(const fs::path& dir, const std::string& key,
                                                   const FilePack* pack = nullptr) {
    if (dir.empty()) return nullptr;
    std::string stored;
    const fs::path file = FileFor(dir, key);
    std::shared_ptr<const NavTileCache::Tile> tile;
    if (std::optional<std::string_view> bytes = pack ? pack->Find(file.filename().string()) : std::nullopt)
        tile = ReadBytes(*bytes, stored);
    else
        tile = ReadFile(file, stored);
    return stored == key ? tile : nullptr;
}
}  // namespace

std::shared_ptr<const NavTileCache::Tile> NavTileCache::Find(const std::string& key) {
    Cache& cache = TheCache();
    fs::path dir, shipped;
    std::shared_ptr<const FilePack> pack;
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.tiles.find(key); it != cache.tiles.end()) {
            ++cache.counts.reused;
            return it->second;
        }
        dir = cache.dir;
        shipped = cache.shipped;
        pack = cache.shippedPack;
    }
    auto tile = ReadKeyed(dir, key);
    if (!tile) tile = ReadKeyed(shipped, key, pack.get());
    std::lock_guard lock(cache.mutex);
    if (!tile) {
        ++cache.counts.missed;
        return nullptr;
    }
    ++cache.counts.reused;
    Hold(cache, key, tile);
    return tile;
}

void NavTileCache::Store(const std::string& key, std::shared_ptr<const Tile> tile) {
    Cache& cache = TheCache();
    fs::path dir;
    {
        std::lock_guard lock(cache.mutex);
        Hold(cache, key, tile);
        dir = cache.dir;
    }
    if (!dir.empty()) WriteFile(FileFor(dir, key), key, *tile);
}

void NavTileCache::Clear() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.tiles.clear();
    cache.bytes = 0;
}

NavTileCache::Counts NavTileCache::counts() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.counts;
}

}  // namespace sniper
