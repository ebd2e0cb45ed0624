#pragma once
// Starting straight in a mission (`sniper run --mission MODE:N`): the store, the play mode
// and the run-long objects are put as a player would have them after launching the game,
// finishing the tutorial and choosing mission N of MODE in the menu, then the mode's
// mission scene is loaded. Filled into `Hooks().startMission` when the program starts.
//
// What a start writes, in order:
//  - what the splash writes on every launch: "ad_lvlsec_val" 0, the sound defaults and the
//    first-run defaults while they are missing, "GameStartTime" while absent;
//  - the tutorial done: "tutorial_level" 1 and "GameStates" 1 while they read 0;
//  - the choice: the mode's progress raised to N - 1 (a mission can only be chosen once it
//    is unlocked), brave heart's or arcade's unlock key 1, the mode's selected key N - 1
//    (zombie mode has one mission and no selection);
// then `mode_selection_script::game_mode_number` = the mode, the ad facade (which works out
// the device tier) and the gun carrier `GlobalManager` are created as the splash and the
// menu would have, and the scene loads; what was written is committed to the store with it.
#include <optional>
#include <string>

namespace sniper {
class Engine;
}

namespace sniper::app {

/// One play mode as `--mission` names it.
struct MissionMode {
    const char* name;   ///< "campaign", "arcade", "brave", "zombie"
    int mode;           ///< the `game_mode_number` value
    int missions;       ///< how many missions the mode has
    const char* scene;  ///< the mission scene the mode plays in
};

/// The mode named `name`, or nothing.
std::optional<MissionMode> FindMissionMode(const std::string& name);

/// Prepares and loads mission `number` (1-based) of `mode`. False with `error` when the
/// number is outside the mode's missions, when the content has no template for it, or when
/// the scene fails to load (the last two mention "content").
bool StartMission(Engine& engine, const std::string& mode, int number, std::string& error);

}  // namespace sniper::app
