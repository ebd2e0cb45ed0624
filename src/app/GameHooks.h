#pragma once
// What the game plugs into the runner: starting straight in a mission (`--mission`) and
// the automatic player (`--auto`, the script's "auto on|off"). Game libraries fill these
// in from a static initialiser; unset hooks make the runner report the feature missing.
#include <functional>
#include <string>

namespace sniper {
class Engine;
}

namespace sniper::app {

struct GameHooks {
    /// Prepares the store and the mode for mission `number` (1-based) of `mode`
    /// ("campaign", "arcade", "brave", "zombie") and loads its scene. False with `error`.
    std::function<bool(Engine&, const std::string& mode, int number, std::string& error)> startMission;
    /// Switches the automatic player on or off.
    std::function<void(Engine&, bool on)> setAutoPlayer;
    /// Switches the automatic player on for a career (it also walks the menu from one
    /// mission to the next), or off.
    std::function<void(Engine&, bool on)> setCareer;
    /// Whether the automatic player is installed at all.
    bool HasAutoPlayer() const { return static_cast<bool>(setAutoPlayer); }
};

GameHooks& Hooks();

}  // namespace sniper::app
