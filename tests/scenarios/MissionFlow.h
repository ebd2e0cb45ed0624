#pragma once
// What the rifle, HUD and actor flow tests share: the test missions (the rifle range as
// arcade mission 1, the street patrol as campaign mission 25) on a copy of the content,
// the script lines a player's touches make, and reading the trace by time.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "scenarios/FlowRun.h"

namespace sniper::test {

/// The rifle range (tests/scenarios/data/range), played as arcade mission 1.
inline void UseRange(FlowRun& run) {
    run.options.contentDir =
        ContentWith(run.scratch, {std::filesystem::path(SNIPER_SCENARIO_DATA_DIR) / "range" / "Level_arcade_1.yaml"});
    run.options.mission = "arcade:1";
}

/// The street patrol (tests/scenarios/data/patrol), played in place of campaign mission 25.
inline void UsePatrol(FlowRun& run) {
    namespace fs = std::filesystem;
    run.options.contentDir = ContentWith(run.scratch, {});
    fs::copy_file(fs::path(SNIPER_SCENARIO_DATA_DIR) / "patrol" / "Level_25.yaml",
                  run.options.contentDir / "templates" / "campaign" / "Level_25.yaml",
                  fs::copy_options::overwrite_existing);
    run.options.mission = "campaign:25";
}

/// The range's objects as the briefing puts them in the scene.
inline std::string Range(const std::string& path) { return "Level_arcade_1(Clone)/" + path; }
inline std::string Patrol(const std::string& path) { return "Level_25(Clone)/" + path; }

inline constexpr const char* kStartButton = "HUD/BriefingPanel/StartBtn";
inline constexpr const char* kFireButton = "HUD/ControllerPanel/FireBtn";
inline constexpr const char* kZoomSlider = "HUD/ControllerPanel/ZoomSlider";
inline constexpr const char* kSwipeArea = "HUD/ControllerPanel/SwipeArea";
inline constexpr const char* kGun = "Player/Main Camera/GunHolder/Gun";
inline constexpr const char* kGunShot = "shot_sniper_light";  ///< the starter rifle's sound

/// A finger on the fire button for a tenth of a second: one shot when the rifle is ready.
inline std::string Fire() {
    return std::string("press ") + kFireButton + "\nwait 0.1\nrelease " + kFireButton + "\n";
}
/// Reads the briefing for `seconds`, taps start and waits for the controls to come up.
inline std::string StartAfter(double seconds) {
    return "wait " + std::to_string(seconds) + "\ntap " + kStartButton + "\nwait 1.5\n";
}

/// Game-clock time, real time and frame of an event.
inline double TimeOf(const nlohmann::json& e) { return e.value("time", -1.0); }
inline double RealOf(const nlohmann::json& e) { return e.value("real", -1.0); }
inline long long FrameOf(const nlohmann::json& e) { return e.value("frame", -1LL); }

/// Animator states are traced only while SNIPER_TRACE_ANIM is "1" when the engine starts;
/// the flows that watch actors move switch it on for their runs.
class AnimTrace {
public:
    AnimTrace() {
        if (const char* v = std::getenv(kVar)) before_ = v;
        ::setenv(kVar, "1", 1);
    }
    ~AnimTrace() {
        if (before_) ::setenv(kVar, before_->c_str(), 1);
        else ::unsetenv(kVar);
    }
    AnimTrace(const AnimTrace&) = delete;
    AnimTrace& operator=(const AnimTrace&) = delete;

private:
    static constexpr const char* kVar = "SNIPER_TRACE_ANIM";
    std::optional<std::string> before_;
};

}  // namespace sniper::test
