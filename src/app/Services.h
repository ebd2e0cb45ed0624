#pragma once
// Installs every platform service into an engine, configured from the program's options.
#include <filesystem>
#include <optional>

#include "platform/adsdk/AdNetworkSettings.h"

namespace sniper {
class Engine;
}

namespace sniper::app {

struct ServiceOptions {
    std::filesystem::path dataDir;  ///< analytics logs; empty: none written
    int memoryMb = 0;               ///< simulated total memory; 0: the machine's
    int freeMemoryMb = 0;           ///< simulated available memory; 0: the machine's
    bool offline = false;           ///< network reported unreachable
    bool headless = true;           ///< addresses opened are only reported
    AdNetworkSettings ads;          ///< how the simulated ad network behaves
    /// The content trees and navigation tiles prepared beside the content (`sniper content
    /// bake`); unset: those of the content the program was built with; empty: none.
    std::optional<std::filesystem::path> bakedDir;
    double httpPaceSeconds = 0;     ///< > 0: frames with a transfer in flight take this long (headless)
};

/// Where the build keeps what `sniper content bake` prepared for its content.
std::filesystem::path DefaultBakedDir();

void InstallPlatformServices(Engine& engine, const ServiceOptions& options);

/// Where content trees and navigation tiles are kept and found: the data directory's
/// caches over the baked ones. InstallPlatformServices does it too; a program calls it
/// before its engine reads any content.
void UseContentCaches(const ServiceOptions& options);

}  // namespace sniper::app
