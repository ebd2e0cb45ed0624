#pragma once
// Helpers shared by the caches that keep built data in files (parsed content trees,
// navigation tiles): reading a whole file at once, and a fast 64-bit hash that names a
// kept file after what it was built from.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sniper::cachefiles {

/// The whole of `file` in `bytes`; false when it cannot be opened or read.
bool ReadWhole(const std::filesystem::path& file, std::string& bytes);

/// A hash of `bytes` that is the same on every run and machine (64-bit words, little
/// endian), for naming files; what a file stands for is still compared in full.
std::uint64_t Hash(std::string_view bytes);

}  // namespace sniper::cachefiles
