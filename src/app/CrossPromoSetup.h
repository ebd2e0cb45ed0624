#pragma once
// Reads the cross-promotion settings of a run (server, package id, tokens, debug log)
// from the data directory and the environment, and starts the run's placements afresh.
#include <filesystem>
#include <iosfwd>

namespace sniper::app {

/// Problems with the settings are reported on `err` (never a token's text); the run goes
/// on without what could not be used.
void LoadCrossPromoSettings(const std::filesystem::path& dataDir, std::ostream& err);

}  // namespace sniper::app
