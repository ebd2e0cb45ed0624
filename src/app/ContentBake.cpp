#include "app/ContentBake.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "app/MissionStart.h"
#include "app/Runner.h"
#include "app/Services.h"
#include "platform/navigation/NavTileCache.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ParsedContentCache.h"

namespace sniper::app {

namespace {

namespace fs = std::filesystem;

/// Seconds the automatic player plays each mission for its tiles: past the end of the
/// longest story mission, and of a zombie game run out of time.
constexpr double kMissionSeconds = 120;
constexpr double kZombieSeconds = 400;
constexpr double kLaunchSeconds = 90;

/// Every content file's tree in the shipped form, under `dir`.
bool BakeTrees(const fs::path& contentDir, const fs::path& dir, int& count, std::ostream& err) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(contentDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    if (ec) {
        err << "sniper content bake: cannot list " << contentDir.string() << ": " << ec.message() << '\n';
        return false;
    }
    std::sort(files.begin(), files.end());
    fs::create_directories(dir, ec);
    bool ok = true;
    for (const fs::path& file : files) {
        std::vector<ContentError> errors;
        if (ParsedContentCache::Ship(file, file.lexically_relative(contentDir).generic_string(), dir, errors)) {
            ++count;
            continue;
        }
        for (const auto& e : errors) err << e.ToString() << '\n';
        ok = false;
    }
    return ok;
}

/// "MODE:N" for every mission of every mode (one the content lacks fails at its start and
/// adds nothing).
std::vector<std::string> EveryMission() {
    std::vector<std::string> missions;
    for (const char* name : {"campaign", "arcade", "brave", "zombie"})
        if (const std::optional<MissionMode> mode = FindMissionMode(name))
            for (int n = 1; n <= mode->missions; ++n) missions.push_back(std::string(name) + ":" + std::to_string(n));
    return missions;
}

/// Empties the play directory but for the tiles it has gathered: each run starts as a
/// new player's.
void FreshPlayer(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        if (entry.path().filename() != "navmesh-cache") fs::remove_all(entry.path(), ec);
}

/// Plays `mission` (empty: a launch) with the automatic player, gathering its tiles.
void PlayForTiles(const fs::path& contentDir, const fs::path& dataDir, const std::string& mission, double seconds) {
    FreshPlayer(dataDir);
    RunOptions run;
    run.dataDir = dataDir;
    run.contentDir = contentDir;
    run.mission = mission;
    run.autoPlayer = true;
    run.career = mission.empty();
    run.trace = "";
    run.bakedDir = fs::path();  // build every tile, so that each one reaches the directory
    run.forSeconds = seconds > 0 ? seconds : mission.empty() ? kLaunchSeconds : mission.rfind("zombie", 0) == 0 ? kZombieSeconds : kMissionSeconds;
    std::ostringstream quiet;
    Run(run, quiet, quiet);
}

/// Plays every run (a mission, or "" for a launch), `jobs` at once, each in a child
/// process with a play directory of its own (a data directory has one writer); returns
/// the play directories, whose "navmesh-cache" holds the tiles met.
std::vector<fs::path> PlayAll(const fs::path& contentDir, const fs::path& work, const std::vector<std::string>& runs,
                              double seconds, int jobs) {
    std::vector<fs::path> dirs;
    if (jobs <= 1) {
        dirs.push_back(work / "play");
        for (const std::string& run : runs) PlayForTiles(contentDir, dirs.front(), run, seconds);
        return dirs;
    }
    int running = 0;
    auto reap = [&] {
        int status = 0;
        if (::wait(&status) > 0) --running;
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        dirs.push_back(work / ("play-" + std::to_string(i)));
        if (running >= jobs) reap();
        const pid_t child = ::fork();
        if (child == 0) {
            PlayForTiles(contentDir, dirs.back(), runs[i], seconds);
            ::_exit(0);
        }
        if (child > 0) ++running;
        else PlayForTiles(contentDir, dirs.back(), runs[i], seconds);  // no process to be had: here
    }
    while (running > 0) reap();
    return dirs;
}

int GatherTiles(const std::vector<fs::path>& playDirs, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const fs::path& dir : playDirs) {
        // The same tile met in two runs is the same file: either one will do.
        for (const auto& entry : fs::directory_iterator(dir / "navmesh-cache", ec))
            if (entry.path().extension() == ".tile") fs::rename(entry.path(), to / entry.path().filename(), ec);
        fs::remove_all(dir, ec);
    }
    int count = 0;
    for (const auto& entry : fs::directory_iterator(to, ec)) count += entry.path().extension() == ".tile";
    return count;
}

}  // namespace

int BakeContent(const BakeOptions& options, std::ostream& out, std::ostream& err) {
    const fs::path contentDir = options.contentDir.empty() ? fs::path(SNIPER_CONTENT_DIR) : options.contentDir;
    const fs::path target = options.out.empty() ? DefaultBakedDir() : options.out;
    // Prepared beside the target and swapped in whole.
    fs::path work = target;
    work += ".part-" + std::to_string(::getpid());
    std::error_code ec;
    fs::remove_all(work, ec);
    int trees = 0;
    if (!BakeTrees(contentDir, work / "content", trees, err)) {
        fs::remove_all(work, ec);
        return 1;
    }
    std::vector<std::string> missions = options.missions;
    const bool everything = missions.empty();
    if (everything) missions = EveryMission();
    std::vector<std::string> runs = missions;
    if (everything) runs.insert(runs.begin(), "");  // a launch through the tutorial too
    const int jobs = options.jobs > 0 ? options.jobs : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    const int tiles = GatherTiles(PlayAll(contentDir, work, runs, options.seconds, jobs), work / "navmesh");
    // A start reads tens of trees and tiles: one file each for all of them.
    if (!ParsedContentCache::PackShipped(work / "content") || !NavTileCache::PackShipped(work / "navmesh")) {
        err << "sniper content bake: cannot pack " << work.string() << '\n';
        fs::remove_all(work, ec);
        return 1;
    }
    fs::remove_all(target, ec);
    fs::create_directories(target.parent_path(), ec);
    fs::rename(work, target, ec);
    if (ec) {
        err << "sniper content bake: cannot write " << target.string() << ": " << ec.message() << '\n';
        fs::remove_all(work, ec);
        return 1;
    }
    out << "content bake: " << trees << " content files and " << tiles << " navigation tiles from "
        << missions.size() << (missions.size() == 1 ? " mission" : " missions") << " in " << target.string() << '\n';
    return 0;
}

}  // namespace sniper::app
