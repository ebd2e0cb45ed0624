#pragma once
// Private to the navigation service: voxelises walkable geometry (Recast) into one
// navigation mesh (Detour), carving the obstacles out with the agent's clearance. A large
// scene is cut into square tiles (NavBuildSettings::tileSize) that a few threads voxelise
// side by side; the build returns only when every tile is in the mesh, and the mesh is the
// same whatever the number of threads.

#include <memory>
#include <string>

#include "platform/navigation/NavBuildInput.h"
#include "platform/navigation/NavBuildSettings.h"

namespace sniper {

class NavMeshData;

class NavMeshBuilder {
public:
    /// With `reuseTiles`, tiles built before from the same input are taken as they were
    /// (see NavTileCache) and new ones are kept; without, every tile is voxelised now.
    explicit NavMeshBuilder(const NavBuildSettings& settings, bool reuseTiles = true)
        : settings_(settings), reuseTiles_(reuseTiles) {}
    /// The mesh of `input`, or nullptr when it has nothing walkable; a failing step is
    /// described in `error` (empty when there was simply nothing to build).
    std::unique_ptr<NavMeshData> Build(const NavBuildInput& input, std::string& error) const;

private:
    NavBuildSettings settings_;
    bool reuseTiles_ = true;
};

}  // namespace sniper
