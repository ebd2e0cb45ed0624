#pragma once
// `sniper content bake`: prepares, beside the content, what a brand-new install would
// otherwise build while the player waits: every content file's parsed tree, and the
// navigation tiles of every mission the content has, as the automatic player meets them
// from the mission's start to its end. The game takes both read-only, each checked
// against the bytes or the geometry it stands for, so baked data that no longer matches
// the content is simply not used.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace sniper::app {

struct BakeOptions {
    std::filesystem::path contentDir;   ///< empty: the content the program was built with
    std::filesystem::path out;          ///< empty: the directory the build reads (DefaultBakedDir)
    /// Missions as "MODE:N" to play for their tiles; empty: every mission the content has
    /// in every mode, and a launch through the tutorial.
    std::vector<std::string> missions;
    /// Seconds each mission is played; 0: past the end of the longest of its mode.
    double seconds = 0;
    /// Missions played at once, each in a process of its own; 0: as many as the machine
    /// has cores, at most 4; 1: one after the other in this process.
    int jobs = 0;
};

/// Writes `out`/content and `out`/navmesh afresh. Returns 0, or 1 when a content file
/// cannot be parsed or the directory cannot be written (reported on `err`).
int BakeContent(const BakeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace sniper::app
