#pragma once
// Private to the navigation service: built navigation tiles kept for the process, and in a
// directory when one is given (the data directory's "navmesh-cache"), so that a tile is
// voxelised once per geometry: a mission started again, or another mission whose geometry
// leaves a tile as it was, takes the tile as built before. A tile is found by its whole
// build input (settings, bounds, the triangles and obstacles reaching into it), compared
// byte for byte, so a changed geometry never picks up a stale tile. Tiles shipped beside
// the content (prepared by `sniper content bake`) are a read-only layer under the data
// directory's: a brand-new install finds the missions' tiles built already.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sniper {

class NavTileCache {
public:
    /// Detour tile data as built (nullptr data for a tile with nothing walkable).
    struct Tile {
        std::vector<unsigned char> data;
        bool walkable = false;
    };

    /// Keeps tiles in `dir` as well from now on (created when needed); empty: memory only.
    static void UseDirectory(const std::filesystem::path& dir);
    /// Takes tiles from `dir` too (read when looked up, never written), from its pack
    /// where it has one; empty: none.
    static void UseShipped(const std::filesystem::path& dir);
    /// Packs the tiles shipped in `dir` into one file there, which `UseShipped` maps
    /// instead of opening tile files one by one. False when it cannot be written.
    static bool PackShipped(const std::filesystem::path& dir);
    /// The tile built from `key` earlier (in the process or the directory), or nullptr.
    static std::shared_ptr<const Tile> Find(const std::string& key);
    /// Keeps the tile built from `key`.
    static void Store(const std::string& key, std::shared_ptr<const Tile> tile);
    /// Forgets the tiles held in memory (tests and benchmarks); the directory is left.
    static void Clear();

    /// Lookups so far that found a tile, and that found none (tests and benchmarks).
    struct Counts {
        std::size_t reused = 0;
        std::size_t missed = 0;
    };
    static Counts counts();
};

}  // namespace sniper
