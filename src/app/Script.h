#pragma once
// A runner script: one command a line, "#" starts a comment.
//   wait SECONDS
//   until EVENT [FIELD=VALUE ...] [within SECONDS]   (a VALUE may hold blanks)
//   tap PATH | press PATH | release PATH
//   slider PATH VALUE
//   swipe DX DY SECONDS
//   aim PATH
//   pref KEY int|float|string VALUE      (before launch only: before any other command)
//   auto on|off
//   ad watch|close|fail                  (what the viewer does with the full-screen ads shown next)
// PATH is an object path in the loaded scenes; it may contain spaces when it is the last
// argument of its command. Every number is finite and within the bounds below; a line that
// breaks them is an error of the script, reported with its line.

#include <string>
#include <utility>
#include <vector>

#include "platform/adsdk/AdNetworkSettings.h"

namespace sniper::app {

/// Longest `wait`, `within` and `swipe`, in seconds (a day of play).
inline constexpr double kMaxScriptSeconds = 86400;
/// Largest swipe distance, in pixels, either way.
inline constexpr float kMaxSwipePixels = 100000;
/// Largest slider value either way (sliders clamp to their own range).
inline constexpr float kMaxSliderValue = 1e6f;

struct ScriptCommand {
    enum class Kind { Wait, Until, Tap, Press, Release, Slider, Swipe, Aim, Pref, Auto, Ad, LowMemory };
    Kind kind;
    int line = 0;
    std::string path;                     ///< tap, press, release, slider, aim
    std::string event;                    ///< until
    std::vector<std::pair<std::string, std::string>> match;  ///< until FIELD=VALUE
    double seconds = 0;                   ///< wait, swipe, until's within (0: the default)
    float value = 0;                      ///< slider
    float dx = 0, dy = 0;                 ///< swipe, in pixels
    std::string key, type, text;          ///< pref
    int intValue = 0;                     ///< pref KEY int: the value parsed when checked
    float floatValue = 0;                 ///< pref KEY float: the value parsed when checked
    bool on = false;                      ///< auto
    bool career = false;                  ///< auto career: on, and walking the menu
    AdViewerAction viewer = AdViewerAction::Watch;  ///< ad
};

struct ScriptError {
    int line = 0;
    std::string message;
};

/// Parses a whole script; every error is reported with its line.
std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<ScriptError>& errors);

}  // namespace sniper::app
