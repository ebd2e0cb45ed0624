#pragma once
// Where the game keeps its data: the store, analytics logs, downloaded creatives.
#include <filesystem>

namespace sniper::app {

/// The user's data directory for the game: $XDG_DATA_HOME/sniper, or
/// ~/.local/share/sniper when XDG_DATA_HOME is unset or not absolute.
std::filesystem::path DefaultDataDir();

/// The store file inside a data directory.
inline std::filesystem::path StoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "settings.db";
}

}  // namespace sniper::app
