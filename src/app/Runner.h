#pragma once
// The headless runner: plays the game from launch with a fixed frame step, a seed and a
// script, printing the trace. `sniper run` and the headless `sniper play` are this.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace sniper::app {

class FrameDriver;

enum class TraceFormat { Text, JsonLines };

struct RunOptions {
    std::filesystem::path dataDir;      ///< empty: the user's data directory
    std::filesystem::path contentDir;   ///< empty: the content the program was built with
    std::uint64_t seed = 1;
    double dt = 1.0 / 60;               ///< the frame step, in real seconds
    std::optional<double> forSeconds;   ///< unset: until the script ends (30 s without one)
    std::filesystem::path script;       ///< empty: no script
    std::string trace = "-";            ///< a file, "-" for `out`, "" for none
    TraceFormat format = TraceFormat::Text;
    int memoryMb = 0;                   ///< simulated total memory; 0: the machine's
    int freeMemoryMb = 0;               ///< simulated available memory; 0: the machine's
    bool offline = false;
    std::string ads;                    ///< the simulated ad network's settings, "fill=0.8,load=1.5"
    std::string mission;                ///< "MODE:N", or empty for a launch from the splash
    bool autoPlayer = false;
    std::string now;                    ///< "YYYY-MM-DD HH:MM:SS" local: the calendar at launch; empty: the machine's
    FrameDriver* driver = nullptr;      ///< a window or picture taker; none: headless
    bool career = false;                ///< --career: the automatic player plays on through the menu
    /// What `sniper content bake` prepared; unset: the build's; empty: none (the bake itself).
    std::optional<std::filesystem::path> bakedDir;
};

/// Exit codes of a run.
enum RunExit : int {
    kRunOk = 0,
    kRunContentError = 1,   ///< a scene or template failed to load
    kRunBadInput = 2,       ///< bad options, an unreadable or malformed script
    kRunMissingObject = 3,  ///< a script command named an object that is not there
    kRunUntilTimeout = 4,   ///< an `until` whose event never came
    kRunStoreUnavailable = 5,  ///< the store cannot be used: read-only, unreachable, or in use
};

/// Plays one run. The trace goes to `out` (or its file); errors to `err`.
int Run(const RunOptions& options, std::ostream& out, std::ostream& err);

/// Bounds of the numbers a run takes: a frame step of 0.1 ms to 1 s, at most a day of
/// simulated play, and a simulated memory of at most 1 TB.
inline constexpr double kMinFrameStep = 1e-4;
inline constexpr double kMaxFrameStep = 1;
inline constexpr double kMaxRunSeconds = 86400;
inline constexpr int kMaxMemoryMb = 1 << 20;

/// Seconds an `until` without `within` waits before it fails the run.
inline constexpr double kDefaultUntilSeconds = 60;

}  // namespace sniper::app
