#pragma once
// Private to the navigation service: voxelises walkable geometry (Recast) into one
// navigation mesh (Detour), carving the obstacles out with the agent's clearance.

#include <memory>
#include <string>

#include "platform/navigation/NavBuildInput.h"
#include "platform/navigation/NavBuildSettings.h"

namespace sniper {

class NavMeshData;

class NavMeshBuilder {
public:
    explicit NavMeshBuilder(const NavBuildSettings& settings) : settings_(settings) {}
    /// The mesh of `input`, or nullptr when it has nothing walkable; a failing step is
    /// described in `error` (empty when there was simply nothing to build).
    std::unique_ptr<NavMeshData> Build(const NavBuildInput& input, std::string& error) const;

private:
    NavBuildSettings settings_;
};

}  // namespace sniper
